/*
 * Runs the scene of the game: it loads the pictures of the current view, builds the objects over
 * them, and sends their touches and playback on as messages. A change of view starts in
 * checkState, which calls loadBackground; onBackgroundLoaded then builds the objects and lands a
 * waiting drop. Loading takes time, so loadedView and builtView can lag behind currentView, and
 * the handlers that depend on this compare them first. The scenario handlers switch touch on and
 * off and point at the item to use, while zoomIn and zoomOut move the scene as a whole.
 */
#include "escape/views/mediators/game/ViewView.h"

#include <utility>

#include "devkit/utils/PlatformUtils.h"
#include "escape/views/mediators/GameViewMessages.h"
#include "escape/views/mediators/game/ObjectData.h"
#include "escape/views/ui/background/ScreenFrameUI.h"
#include "platform/window/Screen.h"

namespace escape {
namespace {

constexpr double zoomTime = 0.4;
// zoomIn grows the scene to this value, and zoomOut starts from the one below. Both must stay
// above 1, because zoomOut takes a scale of 1 or less to mean that no zoom came before.
constexpr double leavingZoom = 1.03;
constexpr double arrivingZoom = 1.02;

/// The views of the object that sent the message: none when it is placed elsewhere, several when it has duplicates.
template <class UI>
RefList<UI> viewsOfSender(RefList<UI> views, const IMessage& message) {
    const auto sender = message.targetAs<ILevelObjectModelImmutable>();
    // The list was passed by value, so erasing from it leaves the scene's own lists whole.
    std::erase_if(views, [&](const auto& ui) { return ui->logicModel() != sender; });
    return views;
}

template <class UI>
void updateAll(const RefList<UI>& views) {
    for (const auto& ui : views)
        ui->update();
}

// A view with a single picture shows it whatever its index says: index 2 gives 0 with one name,
// but 2 with three names.
int bgIndexOf(const IViewModelImmutable& view) {
    return view.bgAssetNameList().size() == 1 ? 0 : view.currentBgIndex();
}

} // namespace

void ViewView::dispose() {
    zoomTween->leaveClock();
    objects.dispose();
    if (background && !background->isDisposed())
        background->dispose();
    AbstractGameStateView::dispose();
}

void ViewView::initView() {
    AbstractGameStateView::initView();
    addUIClip(clipOf(scene));
    background = uiFactory->getInstance<IBackgroundUI>();
    background->addMessageListener(BackgroundUIMessage::BG_LOADED, {this, &ViewView::onBackgroundLoaded});
    scene->addChild(background->assets());
    addUI<IScreenFrameUI>();
    listenToObjects();
    listenToFlow();
    levelPicture->forget();
}

// The handlers look into objects when a message comes, so these listeners are added once and still
// reach the right views after updateItems has rebuilt everything.
void ViewView::listenToObjects() {
    using Item = ItemModelMessage;
    for (const Item change : {Item::COLLECTED, Item::STATE_CHANGED, Item::ENABLED_CHANGED, Item::TOUCHABLE_CHANGED,
                              Item::CONSUMED, Item::LOCKED_CHANGED})
        addMessageListener(change, {this, &ViewView::updateItem});

    using Animation = AnimItemModelMessage;
    for (const Animation change : {Animation::ENABLED_CHANGED, Animation::PLAYING_CHANGED, Animation::UPDATE_VIEWS})
        addMessageListener(
            change, {this, [this](const IMessage& from) { updateAll(viewsOfSender(objects.animUIList, from)); }});

    addMessageListener(LabelItemModelMessage::ENABLED_CHANGED,
                       {this, [this](const IMessage& from) { updateAll(viewsOfSender(objects.labelUIList, from)); }});
    addMessageListener(LocaleModelMessage::LOCALE_CHANGED, {this, &ViewView::updateTexts});
    addMessageListener(MiniGameModelMessage::PROGRESS_CHANGED, {this, &ViewView::updateLockPictures});
    addMessageListener(SettingsModelMessage::SHOW_TOUCH_ZONES_CHANGED, {this, &ViewView::showTouchZones});
    addMessageListener(ViewModelMessage::BG_CHANGED, {this, &ViewView::onBackgroundChanged});
}

void ViewView::listenToFlow() {
    addMessageListener(ScenarioPlayerModelMessage::PLAYBACK_STARTED, {this, &ViewView::onPlaybackStarted});
    addMessageListener(ScenarioPlayerModelMessage::GOTO_NEXT_ACTION, {this, &ViewView::onNextStep});
    addMessageListener(ScenarioPlayerModelMessage::PLAYBACK_STOPPED, {this, [this] { setTouchable(true); }});
    addMessageListener(LevelModelMessage::LOCATION_CHANGED, {this, &ViewView::zoomIn});
    addMessageListener(FadeViewMessage::FADE_OUT_STARTED, {this, &ViewView::zoomOut});
    addMessageListener(InventoryViewMessage::ITEM_DRAG_COMPLETE, {this, &ViewView::drop});
    addMessageListener(LevelModelMessage::LEVEL_COMPLETE, {this, &ViewView::pictureTheEnd});
}

// Acts in the states it names and leaves the visibility alone in the others. On Android the end of
// a hint video does not bring the scene back here.
void ViewView::checkState() {
    const AbstractState state = stateModel->currentState();
    if (state == GameState::LOAD_VIEW_BG_FADE_STARTED) {
        show();
        loadBackground();
    } else if (isInMiniGame() || showsInlineHintVideo()) {
        hide();
    } else if (state == GameState::MINIGAME_EXIT ||
               (state == GameState::HINT_VIDEO_EXIT && !PlatformUtils::isAndroid())) {
        show();
    }
}

Ref<IViewModelImmutable> ViewView::currentView() const {
    return levelModel->currentLocationImmutable()->currentViewImmutable();
}

void ViewView::loadBackground() {
    loadedView = currentView();
    if (!loadedView->bgAssetNameList().empty())
        return background->setBgAssetNameList(loadedView->bgAssetNameList(), bgIndexOf(*loadedView));
    // With no picture to wait for, the rest of the change follows at once, within this call.
    background->clearBg();
    onBackgroundLoaded();
}

// The index counts within the list that the background holds, so it is passed on only for a view
// that is both current and loaded. For a view loaded later nothing is lost, since loadBackground
// reads the index afresh.
void ViewView::onBackgroundChanged(const IMessage& message) {
    const auto view = message.targetAs<IViewModelImmutable>();
    if (view == currentView() && view == loadedView)
        background->showBgByIndex(bgIndexOf(*view));
}

void ViewView::onBackgroundLoaded() {
    // An action may have sent the player on while the pictures loaded.
    if (loadedView != currentView())
        return loadBackground();
    // Listeners hear this while objects still holds the previous build. dropPending has to follow
    // updateItems, because it looks for its targets among the new objects.
    bubbleMessage(ViewViewMessage::BG_LOADED);
    updateItems();
    dropPending();
}

void ViewView::updateItems() {
    objects.dispose();
    objects = SceneObjects::build(*levelModel, *uiFactory);
    builtView = loadedView;
    showTouchZones();
    for (const auto& ui : objects.itemUIList)
        relayTouches(*ui);
    for (const auto& ui : objects.animUIList)
        relayPlayback(*ui);
    for (const auto& ui : objects.byDepth())
        scene->addChild(ui->assets());
    // A step that began before these objects stood may have found no item to point at, so the
    // highlight is sent again.
    if (scenarioPlayerModel->playing())
        highlight();
}

// Down and up are relayed only for items that ask for them, clicks for every item. The listeners
// hold the item's model, not the reference to its view.
void ViewView::relayTouches(IItemUI& ui) {
    const auto item = ui.itemLogicModel();
    const auto sendPhase = [this, item](ViewViewMessage message, const char* phase) {
        bubbleMessage(message, dataOf(item).set("interactionPhase", phase));
    };
    if (item->hasTouchDown())
        ui.addMessageListener(UIMessage::TOUCH_DOWN, {this, [=] { sendPhase(ViewViewMessage::ITEM_DOWN, "down"); }});
    if (item->hasTouchUp()) {
        const auto lifted = [=] {
            log("itemUp");
            sendPhase(ViewViewMessage::ITEM_UP, "up");
        };
        ui.addMessageListener(UIMessage::TOUCH_UP, {this, lifted});
    }
    const auto clicked = [this, item] {
        log("itemClicked");
        bubbleMessage(ViewViewMessage::ITEM_CLICKED, dataOf(item));
    };
    ui.addMessageListener(UIMessage::CLICK, {this, clicked});
}

// The lock sent at the start is the animation's own choice, but the end sends false in either
// case, so an animation that did not lock the game reports an unlock too.
void ViewView::relayPlayback(IAnimItemUI& ui) {
    const auto animation = ui.animItemLogicModel();
    const auto started = [this, animation] {
        bubbleMessage(ViewViewMessage::ANIMATION_STARTED,
                      dataOf(animation).set("lock", animation->lockGame()).set("silent", true));
    };
    const auto advanced = [this, animation](const IMessage& frame) {
        bubbleMessage(ViewViewMessage::ANIMATION_PROGRESS, dataOf(animation).set("progress", frame.data()));
    };
    const auto ended = [this, animation] {
        bubbleMessage(ViewViewMessage::ANIMATION_COMPLETE, dataOf(animation).set("lock", false));
    };
    ui.addMessageListener(AnimItemUIMessage::PLAYBACK_STARTED, {this, started});
    ui.addMessageListener(AnimItemUIMessage::PLAYBACK_PROGRESS, {this, advanced});
    ui.addMessageListener(AnimItemUIMessage::PLAYBACK_COMPLETE, {this, ended});
}

void ViewView::updateItem(const IMessage& message) {
    for (const auto& ui : viewsOfSender(objects.itemUIList, message))
        ui->updateItem();
}

void ViewView::updateLockPictures() {
    for (const auto& ui : objects.itemUIList) {
        if (ui->itemLogicModel()->shownMiniGame())
            ui->update();
    }
}

void ViewView::updateTexts() {
    updateAll(objects.labelUIList);
    updateAll(objects.itemUIList);
}

void ViewView::showTouchZones() {
    for (const auto& ui : objects.itemUIList)
        ui->setShowTouchZones(settingsModel->showTouchZones());
}

void ViewView::drop(const IMessage& message) {
    const Point point = message.data().as<Boxed<Point>>()->value;
    const auto dragged = levelModel->selectedItemImmutable();
    // Until the next view's things stand, those under the finger belong to the view being left.
    if (dragged && builtView != currentView()) {
        // The id is kept so that dropPending can tell whether the same thing is still selected. A
        // second early drop replaces the first.
        pendingDrop = Drop{dragged->id(), point};
        return;
    }
    dropAt(point);
}

void ViewView::dropPending() {
    // The drop is taken out before it is used, so it lands at most once. It is discarded if the
    // player has since selected something else, or nothing.
    const auto drop = std::exchange(pendingDrop, std::nullopt);
    const auto selected = levelModel->selectedItemImmutable();
    if (drop && selected && selected->id() == drop->thing)
        dropAt(drop->point);
}

void ViewView::dropAt(Point point) {
    if (!container()->visible())
        return;
    const auto dragged = levelModel->selectedItemImmutable();
    const auto targets = objects.dropTargetsAt(point, dragged ? dragged->id() : "", *levelModel);
    // A thing dropped on what it has no part in answers as a wrong tap would, rather than with silence.
    if (targets.empty() && dragged && objects.hasItemAt(point))
        return bubbleMessage(InventoryViewMessage::ITEM_NO_USE, dataOf(dragged));
    for (const auto& item : targets)
        bubbleMessage(ViewViewMessage::ITEM_CLICKED, dataOf(item));
}

void ViewView::onPlaybackStarted() {
    if (scenarioPlayerModel->playsByItself())
        setTouchable(false);
    highlight();
}

// Each step sets touch anew: one that waits for the player opens the scene, and the next one
// closes it again if it does not wait.
void ViewView::onNextStep() {
    setTouchable(scenarioPlayerModel->waitsForPlayer());
    highlight();
}

// Sends the centre of the item that the current action names. Nothing is sent when the action has
// no id, the level does not know it, the item is already collected, or the scene has only
// duplicates of it.
void ViewView::highlight() {
    const auto id = scenarioPlayerModel->currentActionCommandData()["id"].optionalText();
    const auto item = id ? levelModel->getItemByIdImmutable(*id) : nullptr;
    if (!item || item->collected())
        return;
    for (const auto& ui : objects.itemUIList)
        if (ui->itemLogicModel() == item && !ui->viewModel()->isDuplicate())
            return bubbleMessage(ViewViewMessage::SHOW_HIGHLIGHT, box(ui->assets()->globalBounds().center()));
}

void ViewView::pictureTheEnd() {
    if (!levelModel->completed())
        return;
    // Fits the picture to its width: 300 for a client 1200 wide gives 0.25, used on both axes to
    // keep the proportions. The cast keeps the division from being done in integers.
    const double scale = static_cast<double>(LevelPicture::size.width) / *clientWidth;
    try {
        const Bitmap picture = runtime().screen().picture(*scene, {.a = scale, .d = scale}, LevelPicture::size);
        levelPicture->keep(levelModel->id(), make<Texture>(picture));
    } catch (const std::exception& error) {
        // The level's own picture stands in.
        log(formatText("Cannot take the picture of the scene: {}", error.what()));
    }
}

void ViewView::zoomIn() {
    // Starting from rest keeps a zoom that was cut short from adding to this one.
    scene->setScale(1);
    scene->setPosition(0, 0);
    const Point end = positionAtZoom(leavingZoom);
    zoomTween->reset(scene, zoomTime, Easing::EaseIn).scaleTo(leavingZoom).moveTo(end.x, end.y).start();
}

void ViewView::zoomOut() {
    // In this class only the two zooms change the scale, so at 1 there is no zoomIn left to answer
    // and the scene stays still.
    if (scene->scale() <= 1)
        return;
    const Point start = positionAtZoom(arrivingZoom);
    scene->setScale(arrivingZoom);
    scene->setPosition(start.x, start.y);
    zoomTween->reset(scene, zoomTime, Easing::EaseOut).scaleTo(1).moveTo(0, 0).start();
}

// Shifts the scene back by half of what it gains in size. Content of 1000 by 600 at 1.02 gives
// (-10, -6): it grows to 1020 by 612 and overhangs by 10 at the left and right and by 6 at the top
// and bottom. The bounds are taken in the scene's own coordinates, so a zoom under way does not
// alter them.
Point ViewView::positionAtZoom(double scale) const {
    const Rectangle content = scene->getBounds(*scene);
    return Point{content.width, content.height} * ((1 - scale) / 2);
}

} // namespace escape
