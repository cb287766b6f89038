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
    void warn(const std::string& textKey);
    void mainResourcesModelInitialized();
    void createOBBModel();
    void gotOBBFile(const IMessage& message);
    void continueInit();
    void createViews();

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
    void handleActivate();
    void handleDeactivate();
    void listenUncaughtErrors();
    void onUncaughtError(UncaughtErrorEvent& event);

    // In MainModels.cpp.
    void createFirstModels();
    void createGAModel();
    void createStateModel();
    void shareMainResources();
    void createPermissionCheckerModel();
    void createAnalyticsProxyModel();
    void createModels();
    void createNetworkMonitor();
    void createStores();
    void createPromotionModels();

    /// A model that the commands of all three contexts can take.
    template <class T>
    Ref<T> createShared(std::string_view name = {}) {
        const auto model = modelFactory->getInstance<T>();
        share<T>(model, {factory, contextFactory}, name);
        return model;
    }

    /// The same as a child model, which what the `readers` create can take as a ReadSide.
    template <class T, class ReadSide>
    Ref<T> addShared(std::initializer_list<Ref<IAppFactory>> readers, std::string_view name = {}) {
        const auto model = createShared<T>(name);
        share<ReadSide>(model, readers, name);
        addModel(model);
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
