/// The studio's group pages, the rating prompt, and sharing.
#pragma once

#include "devkit/network/NetworkMonitorModel.h"
#include "devkit/social/SocialModel.h"
#include "escape/commands/Tracking.h"
#include "escape/commands/lobby/LobbyAlertCommand.h"
#include "escape/models/config/engine/EngineConfigModel.h"
#include "escape/models/config/social/SocialConfigModel.h"
#include "escape/models/levelProxy/LevelProxyDataModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"

namespace escape {

class SocialLinkCommand : public AbstractAppCommand {
protected:
    Autowired<ISocialConfigModel> config{this};
};

class OpenFacebookGroupCommand final : public SocialLinkCommand {
public:
    void execute() override;
};

class OpenVKGroupCommand final : public SocialLinkCommand {
public:
    void execute() override;
};

// Run by the rating prompt's OK button, and able to run without parameters.
class RateUsCommand final : public SocialLinkCommand {
public:
    void execute() override;

private:
    Autowired<IAnalyticsProxyModel> analytics{this};
    // May be absent, in which case execute() takes it as "menu".
    Autowired<std::string> target{this, "target", Optional};
};

/// Asks for a rating after every completion of the catalogue's first level.
class ShowRateUsCommand final : public LobbyAlertCommand {
public:
    void execute() override;

private:
    Autowired<ISocialConfigModel> config{this};
    // Must report a completed first level, or execute() only logs why no prompt is shown.
    Autowired<ILevelProxyDataModel> levelResult{this};
};

// execute() is final, so a subclass supplies share() and cannot bypass the online check; offline
// the player gets a warning instead.
class AbstractShareCommand : public LobbyAlertCommand {
public:
    void execute() final;

protected:
    /// Runs only while online.
    virtual void share() = 0;

    Autowired<ISocialModel> social{this};

private:
    // Private, because by the time share() runs the check has been made.
    Autowired<INetworkMonitorModel> network{this};
};

class ShareCommand final : public AbstractShareCommand {
    void share() override;

    Autowired<IAnalyticsProxyModel> analytics{this};
};

class ShareLevelCompleteFBCommand final : public AbstractShareCommand {
    void share() override;
    std::string describeResult() const;
    OptionalText pictureAddress() const;

    // Supplies the current level's average completion time, against which the player's place is
    // worked out.
    Autowired<ILevelDataListModel> catalogue{this};
    // Gives the static server's address for the picture, which may be unset.
    Autowired<IEngineConfigModel> engineConfig{this};
    // Its total play time goes into the text and its level id into the picture address.
    Autowired<ILevelProxyDataModel> levelResult{this};
};

// ShareLevelCompleteFBCommand tracks nothing itself, so this command supplies the Facebook event.
class LogShareFBToGACommand final : public AbstractAppCommand {
public:
    void execute() override { track(*analytics, AnalyticsEventEnum::SHARE_FACEBOOK_COMPLETE); }

private:
    Autowired<IAnalyticsProxyModel> analytics{this};
};

// Tracks the completion of a common share, whose start ShareCommand tracks just before calling the
// social model.
class LogShareToGACommand final : public AbstractAppCommand {
public:
    void execute() override { track(*analytics, AnalyticsEventEnum::SHARE_COMMON_COMPLETE); }

private:
    Autowired<IAnalyticsProxyModel> analytics{this};
};

} // namespace escape
