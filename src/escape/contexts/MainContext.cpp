/*
 * Runs the start as a chain of messages, then reacts to changes of the level. init creates the
 * first models and the preloader view; when the main resources report INITIALIZED the alert is
 * built, and continueInit follows at once or after the expansion file is found. Later, a changed
 * level id leads to a new context or to READY from the existing one, while the containers are
 * swapped separately, in fadeInComplete. The lobby context is kept once created, but the game
 * context is disposed when a fade completes with no current level.
 */
#include "escape/contexts/MainContext.h"

#include "devkit/assets/reels/ReelBundle.h"
#include "devkit/obb/ObbModel.h"
#include "devkit/utils/PlatformUtils.h"
#include "escape/commands/common/AlertCommands.h"
#include "escape/commands/common/CloudCommands.h"
#include "escape/commands/common/ExitCommands.h"
#include "escape/commands/common/ProgressCommands.h"
#include "escape/commands/main/ActivationCommands.h"
#include "escape/commands/main/MainStateCommands.h"
#include "escape/commands/main/ProfileCommands.h"
#include "escape/commands/main/ProgramCommands.h"
#include "escape/contexts/LogExceptionCommand.h"
#include "escape/contexts/MainCommandTable.h"
#include "escape/engine/StartFailure.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/views/mediators/MainViewMessages.h"
#include "escape/views/mediators/common/FadeViews.h"
#include "escape/views/mediators/main/NetworkStatusView.h"
#include "escape/views/mediators/main/PreloaderView.h"
#include "escape/views/ui/levelComplete/LevelPicture.h"
#include "platform/Runtime.h"

namespace escape {

MainContext::MainContext()
    : AbstractAppContext(
          ContextConfigVoBuilder{.forwardMessageFromViewsToModels = true, .forwardMessageFromModelsToModels = true}
              .build()) {}

void MainContext::init() {
    AbstractAppContext::init();
    handOn(modelFactory, {factory});
    handOn(baseAssetsPath, {factory});
    handOn(stage, {factory});
    handOn(paddingBottom, {factory});
    // This mapping has no name, so the bundles that shareMainResources later files in uiFactory
    // under names stand beside it.
    modelFactory->mapToType<IReelBundle, AnimoReelBundle>();
    uiFactory->mapToType<IReelBundle, AnimoReelBundle>();

    // The handlers registered by addListeners use settingsModel and stateModel without a null
    // check, so both must exist before the first message arrives.
    createFirstModels();
    mapAlertButtons();
    mapMainCommands(*this);
    addListeners();
    preloaderView = addScreen<IPreloaderView>();
    if (console)
        console->setMainContext(refTo(this));
}

void MainContext::dispatchMessageToModels(const IMessage& message) {
    // The state model is matched by identity: a state message with any other target still goes
    // through.
    if (message.target() != stateModel.get() && !isFromAlert(message))
        AbstractAppContext::dispatchMessageToModels(message);
}

void MainContext::addListeners() {
    addMessageListener(ResourcesModelMessage::INITIALIZED, {this, &MainContext::mainResourcesModelInitialized});
    addMessageListener(ResourcesModelMessage::LOAD_FAILED,
                       {this, [](const IMessage& message) { failStart(message.data()["reason"].text()); }});
    addMessageListener(ObbModelMessage::GOT_FILE, {this, &MainContext::gotOBBFile});
    addMessageListener(FadeViewMessage::FADE_IN_COMPLETE, {this, &MainContext::fadeInComplete});
    addMessageListener(PauseModelMessage::PAUSE_STATE_CHANGED, {this, &MainContext::pauseStateChanged});
    addMessageListener(AppModelMessage::APP_LEVEL_CHANGED, {this, &MainContext::appLevelChanged});
    addMessageListener(SettingsModelMessage::SHOW_STATS_CHANGED, {this, &MainContext::showStatsChanged});
    // POPULATED leads to the same handler, so the display follows the settings when they are
    // filled in as well as when the switch changes.
    addMessageListener(SettingsModelMessage::POPULATED, {this, &MainContext::showStatsChanged});
    addMessageListener(SaveModelMessage::SAVING_FAILS, {this, [this] { warn("alert_saving_fails_text"); }});
    addMessageListener(SaveModelMessage::STARTED_AFRESH, {this, [this] { warn("alert_saves_started_afresh_text"); }});
}

/// The player reads it, and plays on.
void MainContext::warn(const std::string& textKey) {
    const AlertVoBuilder alert{.title = interfaceText("alert_common_warning_title"),
                               .text = interfaceText(textKey),
                               .okLabel = interfaceText("alert_common_ok"),
                               .closingMeansOk = true};
    executeCommand<ShowAlertCommand>({{"vo", alert.build()}});
}

void MainContext::mainResourcesModelInitialized() {
    runStartStep([this] {
        shareMainResources();
        createAlert();
        createPermissionCheckerModel();
        // EscapeEngine turns useOBB off outside Android, so elsewhere the start goes straight on.
        useOBB ? createOBBModel() : continueInit();
    });
}

// The start rests here until GOT_FILE arrives, and gotOBBFile takes it up again.
void MainContext::createOBBModel() {
    createModel<IObbModel>()->initialize();
}

void MainContext::gotOBBFile(const IMessage& message) {
    const auto path = message.targetAs<IObbModel>()->obbMountedPath().value();
    if (path == IObbModel::failedPath)
        return showError("Cannot load expansion file. Try to restart the app.", classOf<ExitGameCommand>);

    // Without this, a second GOT_FILE would build all models and views again. The failed path
    // returns earlier and keeps the listener.
    removeMessageListener(ObbModelMessage::GOT_FILE, {this, &MainContext::gotOBBFile});
    // Filed before the start goes on, so that contexts created later can take it. When no
    // expansion file is used the name stays unfiled, which is why ModuleContext declares the field
    // optional.
    share<std::string>(path, {contextFactory, viewFactory, uiFactory}, "obbBaseAssetsPath");
    runStartStep([this] { continueInit(); });
}

/// The command table takes the start on from the user's id to the lobby.
void MainContext::continueInit() {
    createAnalyticsProxyModel();
    // The models come before the views, because createModels files the read sides that screens
    // take from viewFactory and uiFactory.
    createModels();
    createViews();
    // Until now there was nothing to save, and nobody to report an error to.
    listenToApplication();
    listenUncaughtErrors();
    // Clearing comes before the user's id is requested, since that request sets the rest of the
    // start in motion.
    if (clearCacheOnStart)
        executeCommand<DebugClearAllCacheCommand>();
    executeCommand<RegisterCommandListAliasesCommand>();
    executeCommand<GetUserIdCommand>();
}

void MainContext::createViews() {
    share<LevelPicture>(make<LevelPicture>(), {viewFactory, uiFactory});
    addScreen<IMainFadeView>();
    addScreen<INetworkStatusView>();
}

void MainContext::appLevelChanged() {
    // An empty level id means the lobby. Neither branch touches the containers; they change when
    // the fade has completed.
    appModel->currentLevelId() ? showGameContext() : showLobbyContext();
}

void MainContext::showLobbyContext() {
    if (lobbyContext)
        lobbyContext->bubbleMessage(ContextMessage::READY);
    else
        createLobbyContext();
}

void MainContext::showGameContext() {
    // With the switch on, this runs whenever a level is opened, not just once at the start.
    if (clearCacheOnStart)
        executeCommand<ClearLevelProgressCommand>({{"levelId", appModel->currentLevelId()}});
    // A missing game context is not created here. The preloader state is set first, and
    // fadeInComplete creates the context once it finds that state.
    if (gameContext)
        gameContext->bubbleMessage(ContextMessage::READY);
    else
        executeCommand<SetPreloaderStateCommand>();
}

void MainContext::createLobbyContext() {
    addModel(lobbyContext = createContext(classOf<ILobbyContext>, *contextFactory));
    if (console)
        console->setLobbyContext(lobbyContext);
}

void MainContext::createGameContext() {
    // The id must be filed before createContext, which has the new context injected from
    // contextFactory. A level has to be current at this point.
    share<std::string>(appModel->currentLevelId().value(), {contextFactory, uiFactory, factory}, "levelId");
    addModel(gameContext = createContext(classOf<IGameContext>, *contextFactory));
    if (console)
        console->setGameContext(gameContext);
}

void MainContext::disposeGameContext() {
    // Emptying the field first means that a call during the disposal, or a second one later, finds
    // null and returns.
    const auto context = std::exchange(gameContext, nullptr);
    if (!context)
        return;
    // Taken out of the models first, so that no forwarded message reaches a context that is being
    // disposed.
    removeModel(context);
    context->disposeWithAllChildren();
    gameViewContainer->hide();
    appModel->setLocked(false); // the animation that took the lock will never complete
}

void MainContext::fadeInComplete() {
    // Opening a level takes two fades. The first completes in the PRELOADER state and creates the
    // game context, leaving the preloader visible; the next completes in another state, hides the
    // preloader and shows the level.
    if (stateModel->currentState() == MainState::PRELOADER)
        return createGameContext();

    preloaderView->hide();
    if (appModel->currentLevelId()) {
        gameViewContainer->show();
        lobbyViewContainer->hide();
    } else {
        lobbyViewContainer->show();
        // On the first entry into the lobby there is no game context, and the call returns without
        // doing anything.
        disposeGameContext();
    }
}

/// The pause menu is one of the lobby's screens.
void MainContext::pauseStateChanged() {
    // EscapeEngine adds the lobby's layer after the game's, so the menu is drawn over the level,
    // which stays visible beneath it.
    pauseModel->paused() ? lobbyViewContainer->show() : lobbyViewContainer->hide();
}

void MainContext::showStatsChanged() {
    if (settingsModel->showStats())
        runtime().stage().showStats(PlatformUtils::isMobile() ? 2 : 1);
    else
        runtime().stage().hideStats();
}

void MainContext::listenToApplication() {
    Application& application = runtime().application();
    application.addEventListener(Application::DEACTIVATE, {this, &MainContext::handleDeactivate});
    application.addEventListener(Application::ACTIVATE, {this, &MainContext::handleActivate});
    application.addEventListener(Application::CLOSING, {this, [this] { executeCommand<ExitGameCommand>(); }});
}

void MainContext::handleActivate() {
    executeCommand<ActivateCommand>();
}

void MainContext::handleDeactivate() {
    executeCommand<RemoteSaveGameSnapshotCommand>();
    executeCommand<DeactivateCommand>();
}

void MainContext::listenUncaughtErrors() {
    loaderInfo->addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, {this, &MainContext::onUncaughtError});
}

/// Only the first error is reported: later ones are likely to be its consequences.
void MainContext::onUncaughtError(UncaughtErrorEvent& event) {
    // Removed before anything else, so that an error raised while this one is being reported does
    // not lead back here.
    loaderInfo->removeEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, {this, &MainContext::onUncaughtError});
    // The message on the screen depends on the debugger option; the logging below happens either
    // way.
    if (runtime().options().debugger)
        showError("Generic error occurred! We recommend to restart the game.");
    executeCommand<LogExceptionCommand>({{"errorMessage", event.message}, {"errorStackTrace", ""}});
}

} // namespace escape
