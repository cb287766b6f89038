/*
 * Builds the mini-game's screen once its resources have loaded, and takes it down when the view
 * hides. While the screen is open, its messages go out through this view, and the model's calls
 * and progress updates go back in. Progress leaves as a snapshot: when the screen reports it,
 * right after opening, and a last time before the screen is removed. Walkthroughs and the app's
 * lock decide when the screen can be touched.
 */
#include "escape/views/mediators/game/MiniGameView.h"

#include "escape/views/mediators/GameViewMessages.h"
#include "escape/views/mediators/game/ObjectData.h"
#include "escape/views/ui/background/ScreenFrameUI.h"
#include "framework/factory/AppFactory.h"
#include "platform/io/AssetLoader.h"

namespace escape {
namespace {

using Heard = MiniGameUIMessage;
using Sent = MiniGameViewMessage;

// The screen's messages that go out under this view's own type. NO_USE is relayed apart, because
// it leaves as an inventory message, which the pair's second type cannot hold.
constexpr std::pair<Heard, Sent> relayedMessages[] = {
    {Heard::COMPLETE, Sent::COMPLETE},
    {Heard::EXIT, Sent::EXIT},
    {Heard::COMPLETE_PENDING, Sent::COMPLETE_PENDING},
    {Heard::SHOW_TOOLTIP, Sent::SHOW_TOOLTIP},
    {Heard::CHANGE_ITEM_STATE, Sent::CHANGE_ITEM_STATE},
    {Heard::ENABLE_ITEM, Sent::ENABLE_ITEM},
    {Heard::DISABLE_ITEM, Sent::DISABLE_ITEM},
    {Heard::UNLOCK_ITEM, Sent::UNLOCK_ITEM},
    {Heard::LOCK_ITEM, Sent::LOCK_ITEM},
    {Heard::CONSUME_ITEM, Sent::CONSUME_ITEM},
    {Heard::COLLECT_ITEM, Sent::COLLECT_ITEM},
    {Heard::ENABLE_ANIM_ITEM, Sent::ENABLE_ANIM_ITEM},
    {Heard::PLAY_ANIM_ITEM, Sent::PLAY_ANIM_ITEM},
};

} // namespace

void MiniGameView::initView() {
    AbstractGameStateView::initView();
    addMessageListener(MiniGameResourcesModelMessage::RESOURCES_LOADED, {this, &MiniGameView::open});
    addMessageListener(ScenarioPlayerModelMessage::PLAYBACK_STARTED, {this, &MiniGameView::onPlaybackStarted});
    addMessageListener(ScenarioPlayerModelMessage::GOTO_NEXT_ACTION, {this, &MiniGameView::onNextStep});
    addMessageListener(ScenarioPlayerModelMessage::PLAYBACK_STOPPED, {this, &MiniGameView::releaseAfterPlayback});
    addMessageListener(AppModelMessage::APP_LOCKED_CHANGED, {this, &MiniGameView::releaseAfterPlayback});
    addMessageListener(InventoryViewMessage::ITEM_DRAG_COMPLETE, {this, &MiniGameView::onDrop});
}

void MiniGameView::checkState() {
    const AbstractState state = stateModel->currentState();
    // Every state but the finished fade closes the mini-game, except the hint video on Android,
    // during which an open one is left as it is.
    const bool isUnderSystemPlayer = state == GameState::HINT_VIDEO && PlatformUtils::isAndroid();
    if (state != GameState::LOAD_MINIGAME_FADE_COMPLETE && !isUnderSystemPlayer)
        hide();
}

void MiniGameView::hide() {
    AbstractGameStateView::hide();
    disposeMiniGameUI();
}

void MiniGameView::open() {
    const auto miniGame = levelModel->currentMiniGameImmutable();
    // Clears an earlier screen without a last snapshot or a DISPOSED message, which
    // disposeMiniGameUI would send.
    removeScreen();
    miniGameUI = buildScreen(miniGame);
    connectScreen();
    addUIClip(miniGameUI);
    addUI<IScreenFrameUI>();

    cast<MiniGameContainerUI>(container())->setFullScreen(miniGame->isFullScreen()).setNoScale(miniGame->noScale());
    miniGameUI->localize();
    show();
    bubbleMessage(MiniGameViewMessage::OPENED, Record{{"screen", miniGameUI->assets()}});
    // What an opening deals at random, such as a voltage or a safe's numbers, must be the same after a restart.
    keepProgress();
}

Class MiniGameView::screenClassOf(const IMiniGameModelImmutable& miniGame) const {
    const std::string& package = engineConfig->miniGamesPackage();
    if (package.empty())
        throw Error("MiniGames package is not defined in EngineConfig!");
    // The name is the package, a dot and the mini-game's type: package "games.locks" with type
    // "Safe" looks up "games.locks.Safe".
    return ClassRegistry::instance().lookUp(package + "." + miniGame.type()).type;
}

/// A factory of its own keeps one mini-game's answer and picture from being served to the next.
Ref<IMiniGameUI> MiniGameView::buildScreen(const Ref<IMiniGameModelImmutable>& miniGame) const {
    const Ref<IAppFactory> miniGameUIFactory = make<AppFactory>();
    miniGameUIFactory->mapToType(classOf<IMiniGameUI>, screenClassOf(*miniGame));
    // Background, answer and custom data are optional: each is mapped only if the mini-game has
    // it, so a screen class cannot count on finding them in the factory.
    if (const auto background = miniGameResourcesModel->assetManager()->texture(miniGame->id()))
        miniGameUIFactory->mapToValue<Texture>(background, "bgTexture");
    if (const auto& answer = miniGame->correctValue())
        miniGameUIFactory->mapToValue<std::string>(*answer, "correctValue");
    if (miniGame->customData().present())
        miniGameUIFactory->mapToValue(classOf<Record>, miniGame->customData(), "customData");
    return miniGameUIFactory->mapToValue<IMiniGameModelImmutable>(miniGame)
        .mapToValue<IButtonUI>(exitBtnUI, "miniGameExitButton")
        .mapToValue<int>(clientWidth, "clientWidth")
        .mapToValue<int>(clientHeight, "clientHeight")
        .mapToValue<ILevelModelImmutable>(levelModel)
        .mapToValue<IReelBundle>(miniGameResourcesModel->assetsBundle(), "miniGameBundle")
        .mapToValue<ISettingsModelImmutable>(settingsModel)
        .mapToValue<ILocaleModelImmutable>(localeModel)
        .mapToValue<std::string>(baseAssetsPath, "baseAssetsPath")
        .getInstance<IMiniGameUI>();
}

/// The screen owns the listeners that serve it, so they end with it.
void MiniGameView::connectScreen() {
    for (const auto& [heard, sent] : relayedMessages)
        relay(miniGameUI, heard, sent);
    relay(miniGameUI, MiniGameUIMessage::NO_USE, InventoryViewMessage::ITEM_NO_USE);
    miniGameUI->addMessageListener(MiniGameUIMessage::UPDATE_PROGRESS, {this, &MiniGameView::storeProgress});
    miniGameUI->addMessageListener(MiniGameUIMessage::PROGRESS_CHANGED, {this, &MiniGameView::keepProgress});

    IMiniGameUI* screen = miniGameUI.get();
    const auto invoke = [screen](const IMessage& message) { screen->invoke(message.data()["params"].text()); };
    // A snapshot sent by keepProgress came from the screen itself, so an update that the model
    // announces in answer must not redraw the screen. storeProgress alone leaves the flag down,
    // and an answer to it does refresh the screen.
    const auto refresh = [this, screen] {
        if (!isKeepingProgress)
            screen->updateProgress();
    };
    addMessageListener(MiniGameModelMessage::INVOKED, {screen, invoke});
    addMessageListener(MiniGameModelMessage::UPDATE_PROGRESS, {screen, refresh});
    addMessageListener(LocaleModelMessage::LOCALE_CHANGED, {screen, &IMiniGameUI::localize});
}

void MiniGameView::storeProgress() {
    bubbleMessage(MiniGameViewMessage::UPDATE_PROGRESS, Record{{"progressSnapshot", miniGameUI->progressSnapshot()}});
}

void MiniGameView::keepProgress() {
    if (Value(miniGameUI->progressSnapshot()) == levelModel->currentMiniGameImmutable()->progressSnapshot())
        return;
    // Armed before the flag is set, so the flag falls even if sending throws; left standing, it
    // would block every later refresh. It covers only what happens while the message is being
    // sent.
    const ScopeExit kept([this] { isKeepingProgress = false; });
    isKeepingProgress = true;
    storeProgress();
}

void MiniGameView::disposeMiniGameUI() {
    if (!miniGameUI)
        return;
    // The order matters: the snapshot is read from the screen, so it is sent before the screen
    // goes, and DISPOSED follows once miniGameUI is empty.
    storeProgress();
    removeScreen();
    bubbleMessage(MiniGameViewMessage::DISPOSED);
}

void MiniGameView::removeScreen() {
    removeAll(true);
    miniGameUI = nullptr;
}

/// A carried thing let go over an open lock that does not take it answers as a wrong use does in the scene.
void MiniGameView::onDrop(const IMessage& message) {
    // The message brings the point but not the thing, which is taken from the level's selection.
    // With nothing selected or no screen open, the drop is ignored here.
    const auto dragged = levelModel->selectedItemImmutable();
    const Point point = message.data().as<Boxed<Point>>()->value;
    if (miniGameUI && dragged && !miniGameUI->takesDropAt(point))
        bubbleMessage(InventoryViewMessage::ITEM_NO_USE, dataOf(dragged));
}

void MiniGameView::onPlaybackStarted() {
    highlight();
    // Only a walkthrough that plays by itself takes the touches away at the start; after that,
    // onNextStep decides afresh for each step.
    if (scenarioPlayerModel->playsByItself())
        setTouchable(false);
}

void MiniGameView::onNextStep() {
    setTouchable(scenarioPlayerModel->waitsForPlayer());
    highlight();
}

/// A walkthrough that stops during a lock hands the screen back when the lock ends.
void MiniGameView::releaseAfterPlayback() {
    if (!appModel->locked() && !scenarioPlayerModel->playing())
        setTouchable(true);
}

void MiniGameView::highlight() {
    if (scenarioPlayerModel->currentActionCommandAlias() != "item_consume_from_minigame")
        return;
    // The container fits the lock's design rectangle into the area left of the inventory, and centres it there.
    const Point middle = container()->localToGlobal({*clientWidth / 2.0, *clientHeight / 2.0});
    // With a client area of 1000 by 600 the middle is 500, 300 in the container. It is sent in
    // global coordinates, because the scenario view converts it into those of its own container.
    bubbleMessage(MiniGameViewMessage::SHOW_HIGHLIGHT, box(middle));
}

} // namespace escape
