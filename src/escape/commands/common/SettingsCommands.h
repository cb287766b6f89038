/// The switches of the menus (language, music, sound effects) and the developer's display switches.
#pragma once

#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/locale/LocaleModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/models/sounds/SoundModel.h"

namespace escape {

class SettingsCommand : public AbstractAppCommand {
protected:
    Autowired<ISettingsModel> settings{this};
};

/// Moves the context's own texts to their next language, and the settings with them.
class SwitchLocaleCommand final : public SettingsCommand {
public:
    void execute() override;

private:
    Autowired<ILocaleModel> texts{this};
};

/// Gives the context's own texts the settings' language. It writes nothing back, so tables cannot chase each other.
class FollowSettingsLocaleCommand final : public SettingsCommand {
public:
    void execute() override { texts->setCurrentLocaleCode(settings->localeCode()); }

private:
    Autowired<ILocaleModel> texts{this};
};

class SwitchInGameUILocaleCommand final : public AbstractAppCommand {
public:
    void execute() override { texts->switchLocale(); }

private:
    Autowired<ILocaleModel> texts{this, "inGameUILocale"};
};

class ChangeMusicStateCommand final : public SettingsCommand {
public:
    void execute() override { settings->setMusic(music->setEnabled(!music->enabled()).enabled()); }

private:
    Autowired<ISoundModel> music{this, "music"};
};

class ChangeSfxStateCommand final : public SettingsCommand {
public:
    void execute() override { settings->setSfx(sfx->setEnabled(!sfx->enabled()).enabled()); }

private:
    Autowired<ISoundModel> sfx{this, "sfx"};
};

/// Turns a display switch on for "show:true", and off for any other text.
template <auto setShown>
class DebugShowCommand : public SettingsCommand {
public:
    void execute() final { (*settings.*setShown)(*show == "true"); }

private:
    Autowired<std::string> show{this, "show"};
};

class DebugForceShowAllUICommand final : public DebugShowCommand<&ISettingsModel::setForceShowAllUI> {};
class DebugShowStatsCommand final : public DebugShowCommand<&ISettingsModel::setShowStats> {};

} // namespace escape
