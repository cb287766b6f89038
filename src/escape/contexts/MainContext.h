/// The composition root: it creates the models that all contexts share, runs the start, and switches between the
/// lobby and a level behind its fade.
#pragma once

#include "escape/console/IAppConsole.h"
#include "escape/contexts/AbstractAppContext.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/pause/PauseModel.h"
#include "escape/models/resources/IResourceModels.h"
#include "escape/models/state/StateModel.h"
#include "escape/views/contextViewContainer/ContextViewContainer.h"
#include "platform/Application.h"
#include "platform/display/Stage.h"

namespace escape {

class IPreloaderView;
class ISettingsModel;

class MainContext final : public AbstractAppContext, public virtual IMainContext {
public:
    MainContext();

    void init() override;

    /// The lobby and game contexts have a state and an alert of their own, and must not take these for theirs.
    void dispatchMessageToModels(const IMessage& message) override;

private:
    void addListeners();
    void mainResourcesModelInitialized();
    void createOBBModel();
    void gotOBBFile(const IMessage& message);
    void continueInit();

    void appLevelChanged();
    void showLobbyContext();
    void showGameContext();
    void createLobbyContext();
    void createGameContext();
    void disposeGameContext();
    void fadeInComplete();
    void pauseStateChanged();
    void showStatsChanged();

    void listenToApplication();
    void handleDeactivate();
    void onUncaughtError(UncaughtErrorEvent& event);

    // In MainModels.cpp.
    void createFirstModels();
    void shareMainResources();
    void createSharedModels();
    void createPlayerModels();
    void createServiceModels();
    void createPromotionModels();

    /// A child model that the commands of all three contexts can take.
    template <class T>
    Ref<T> createSharedModel(std::string_view name = {}) {
        const auto model = createModel<T>(name);
        share<T>(model, {contextFactory}, name);
        return model;
    }

    Autowired<bool> useOBB{this, "useOBB", Optional};
    Autowired<bool> clearCacheOnStart{this, "clearCacheOnStart"};
    Autowired<int> paddingBottom{this, "paddingBottom"};
    Autowired<NativeStage> stage{this, "nativeStage"};
    Autowired<LoaderInfo> loaderInfo{this};
    Autowired<IContextViewContainer> lobbyViewContainer{this, "lobbyViewContainer"};
    Autowired<IContextViewContainer> gameViewContainer{this, "gameViewContainer"};
    Autowired<IAppFactory> contextFactory{this, "contextFactory"};
    Autowired<IAppConsole> console{this, Optional};

    Ref<IMainResourceModel> resources;
    Ref<ISettingsModel> settingsModel;
    Ref<IStateModel> stateModel;
    Ref<IAppModel> appModel;
    Ref<IPauseModel> pauseModel;
    Ref<IPreloaderView> preloaderView;
    Ref<IContext> lobbyContext;
    Ref<IContext> gameContext;
};

} // namespace escape
