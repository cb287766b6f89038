/// One level being played: its resources, models and screens, all of which are disposed when the player leaves it.
#pragma once

#include "escape/contexts/ModuleContext.h"
#include "escape/models/commandsData/CommandDataListVo.h"

namespace escape {

class GameContext final : public ModuleContext, public virtual IGameContext {
public:
    void init() override;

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
};

} // namespace escape
