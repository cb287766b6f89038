/// Developer commands that flip a switch of the settings or of the application.
#pragma once

#include "escape/commands/common/SettingsCommands.h"
#include "escape/models/appState/AppModel.h"

namespace escape {

class DebugShowActionButtonsCommand final : public DebugShowCommand<&ISettingsModel::setShowActionButtons> {};
class DebugShowDebugViewCommand final : public DebugShowCommand<&ISettingsModel::setShowDebugView> {};
class DebugShowGUICommand final : public DebugShowCommand<&ISettingsModel::setShowGUI> {};
class DebugShowTouchZonesCommand final : public DebugShowCommand<&ISettingsModel::setShowTouchZones> {};

class DebugShowHintBannerCommand final : public SettingsCommand {
public:
    /// The banner shows when the setting turns on, so it has to be off first.
    void execute() override { settings->setUseHintBannerShownFirstTime(false).setUseHintBannerShownFirstTime(true); }
};

template <bool saves>
class DebugSaveProgressCommand : public AbstractAppCommand {
public:
    void execute() final { appModel->setSaveProgress(saves); }

private:
    Autowired<IAppModel> appModel{this};
};

class DebugStartSaveLevelProgressCommand final : public DebugSaveProgressCommand<true> {};
class DebugStopSaveLevelProgressCommand final : public DebugSaveProgressCommand<false> {};

} // namespace escape
