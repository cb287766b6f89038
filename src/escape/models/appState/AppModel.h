/// The flow of the whole application: which level is played, and whether it is quitting, in the foreground or locked.
#pragma once

#include "escape/Prelude.h"

namespace escape {

LARKMONT_ENUM(AppModelMessage, APP_LEVEL_CHANGED, PRE_SELECTED_LEVEL_CHANGED, EXIT_STATE_CHANGED, APP_ACTIVE_CHANGED,
              APP_LOCKED_CHANGED, APP_UPDATE);

class IAppModelImmutable : public virtual IModelImmutable {
public:
    /// None in the lobby; the empty text before the initial launch.
    virtual const std::optional<std::string>& currentLevelId() const = 0;
    /// The level that the lobby will start next.
    virtual const std::optional<std::string>& preSelectedLevelId() const = 0;
    virtual bool exitState() const = 0;
    virtual bool appActive() const = 0;
    /// Whether the player's input is refused.
    virtual bool locked() const = 0;
    /// Whether the lock goes without a visible cover.
    virtual bool silentLocked() const = 0;
    virtual bool saveProgress() const = 0;
    /// True from leaving a level until the lobby's fade has covered the screen.
    virtual bool isLeavingLevel() const = 0;
};

class IAppModel : public virtual IAppModelImmutable, public virtual IModel {
public:
    virtual IAppModel& setCurrentLevelId(const std::optional<std::string>& levelId) = 0;
    virtual IAppModel& setPreSelectedLevelId(const std::optional<std::string>& levelId) = 0;
    virtual IAppModel& setExitState(bool value) = 0;
    virtual IAppModel& setAppActive(bool value) = 0;
    /// `silent` is taken only when the lock changes.
    virtual IAppModel& setLocked(bool value, bool silent = false) = 0;
    virtual IAppModel& setSaveProgress(bool value) = 0;
    virtual IAppModel& setIsLeavingLevel(bool value) = 0;
    /// Announces that the stored data changed as a whole.
    virtual IAppModel& update() = 0;
};

class AppModel final : public AbstractModel, public virtual IAppModel {
public:
    const std::optional<std::string>& currentLevelId() const override { return currentLevel; }
    const std::optional<std::string>& preSelectedLevelId() const override { return preSelectedLevel; }
    bool exitState() const override { return isExiting; }
    bool appActive() const override { return isActive; }
    bool locked() const override { return isLocked; }
    bool silentLocked() const override { return isLockSilent; }
    bool saveProgress() const override { return savesProgress; }
    bool isLeavingLevel() const override { return isLeaving; }

    IAppModel& setCurrentLevelId(const std::optional<std::string>& levelId) override;
    IAppModel& setPreSelectedLevelId(const std::optional<std::string>& levelId) override;
    IAppModel& setExitState(bool value) override;
    IAppModel& setAppActive(bool value) override;
    IAppModel& setLocked(bool value, bool silent = false) override;
    IAppModel& setSaveProgress(bool value) override;
    IAppModel& setIsLeavingLevel(bool value) override;
    IAppModel& update() override;

private:
    std::optional<std::string> currentLevel = "";
    std::optional<std::string> preSelectedLevel;
    bool isExiting = false;
    bool isActive = true;
    bool isLocked = false;
    bool isLockSilent = false;
    bool savesProgress = true;
    bool isLeaving = false;
};

} // namespace escape
