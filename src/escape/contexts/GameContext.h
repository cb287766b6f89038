/// One level being played: its resources, models and screens, all of which are disposed when the player leaves it.
#pragma once

#include "escape/contexts/ModuleContext.h"
#include "escape/models/commandsData/CommandDataListVo.h"
#include "escape/models/level/ILevelModel.h"

namespace escape {

class GameContext final : public ModuleContext, public virtual IGameContext {
public:
    void init() override;

    /// A change of the level is stored once the event that made it has been handled.
    void handleMessage(const IMessage& message) override;

private:
    void release() override;
    void resourcesLoaded() override;
    void loadFailed(const std::string& reason) override;

    void setUp();
    void shareLevelResources();
    void createModels();
    void restoreProgress();
    void startPlaying();
    void shareMiniGameBundle(const IMessage& message);

    // In GameScreens.cpp.
    void createScreens();

    Autowired<std::string> levelId{this, "levelId"};
    Autowired<std::string> appId{this, "appId"};
    Autowired<std::string> appVersion{this, "appVersion"};
    Autowired<bool> doNotShowFirstTimeHintPopup{this, "doNotShowFirstTimeHintPopup"};
    Autowired<CommandDataListVo> commandDataListVo{this};

    Ref<IGameResourcesModel> resources;
    Ref<ILevelModel> level;
    /// From the moment its stored state is restored.
    bool isPlaying = false;
    int messagesInHand = 0;
};

} // namespace escape
