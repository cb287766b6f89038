/*
 * Keeps a column of cells in step with the items the level has collected, and turns touches on
 * them into requests. Model messages add, remove or redraw cells; taps, drops and the zoom button
 * bubble messages upwards, and the column changes when the model answers. A drag passes through
 * three stages, armed by a touch, held on a cell, then dragging, and drop is its normal end. A
 * running walkthrough can end a drag, limit touch and ask for a highlight. After a snapshot, both
 * the rebuild and a highlight wait for the background to load.
 */
#include "escape/views/mediators/game/InventoryView.h"

#include "escape/views/mediators/GameViewMessages.h"
#include "escape/views/mediators/game/ObjectData.h"

namespace escape {
namespace {

constexpr double dragScale = 1.5;
/// Lets the column finish scrolling to an item that the step before has collected.
constexpr double guidedHighlightDelay = 0.5;
constexpr std::string_view interactionStep = "item_interact";

Ref<IItemModelImmutable> itemIn(const IMessage& message) {
    return message.data()["model"].as<IItemModelImmutable>();
}

} // namespace

IAppView& InventoryView::setTouchable(bool touchable) {
    // This affects the column alone: the drag follows the stage's touches, so it goes on while the
    // column is untouchable.
    column->setTouchable(touchable);
    return *this;
}

void InventoryView::dispose() {
    cells.clear();
    heldCell = nullptr;
    draggedCell = nullptr;
    // A delayed highlight still on the clock would otherwise call into this view after it is gone.
    pendingHighlight->leaveClock();
    AbstractGameStateView::dispose();
}

void InventoryView::initView() {
    AbstractGameStateView::initView();
    column = addUI<IInventoryUI>();
    column->addMessageListener(InventoryUIMessage::ZOOM_CLICKED, {this, &InventoryView::onZoomClicked});
    // A drag leaves the column and may end anywhere, so its moves and its end are taken from the
    // stage.
    runtime().stage().addEventListener(TouchEvent::TOUCH, {this, &InventoryView::onStageTouch});
    addMessageListener(AppModelMessage::APP_LOCKED_CHANGED, {this, &InventoryView::checkState});
    addMessageListener(SettingsModelMessage::SHOW_GUI_CHANGED, {this, &InventoryView::checkState});
    listenToLevel();
    listenToWalkthrough();
}

void InventoryView::listenToLevel() {
    addMessageListener(LevelModelMessage::ITEM_COLLECTED, {this, &InventoryView::onCollected});
    addMessageListener(LevelModelMessage::ITEM_CONSUMED, {this, &InventoryView::onConsumed});
    addMessageListener(ItemModelMessage::SELECT_UNSELECT, {this, &InventoryView::onItemSelection});
    addMessageListener(LevelModelMessage::SELECTED_ITEM_CHANGED, {this, &InventoryView::onSelectedItemChanged});
    addMessageListener(LevelModelMessage::LOCATION_CHANGED, {this, &InventoryView::updateZoomButton});
    addMessageListener(LevelModelMessage::SNAPSHOT_SETTED, {this, [this] { rebuildsWithBackground = true; }});
    addMessageListener(LevelModelMessage::PROGRESS_UPDATED,
                       {this, [this] { column->setProgress(levelModel->progress()); }});
    addMessageListener(ViewViewMessage::BG_LOADED, {this, &InventoryView::onBackgroundLoaded});
}

void InventoryView::listenToWalkthrough() {
    addMessageListener(ScenarioPlayerModelMessage::PLAYBACK_STARTED, {this, &InventoryView::onPlaybackStarted});
    addMessageListener(ScenarioPlayerModelMessage::GOTO_NEXT_ACTION, {this, &InventoryView::onNextStep});
    addMessageListener(ScenarioPlayerModelMessage::PLAYBACK_STOPPED, {this, &InventoryView::onPlaybackStopped});
}

void InventoryView::checkState() {
    const auto miniGame = levelModel->currentMiniGameImmutable();
    // A lock that does not fill the screen leaves the column visible, so items can still be
    // carried to it.
    const bool isCovered = showsInlineHintVideo() || (miniGame && miniGame->isFullScreen());
    showIf(!isCovered && !appModel->locked() && settings->showGUI());
}

void InventoryView::onCollected(const IMessage& message) {
    // In a sorted inventory the new item may belong between two others, so the column is built
    // afresh; otherwise the cell goes to the end.
    if (levelModel->needToSortInventoryItems())
        rebuild();
    else
        addCell(itemIn(message));
    bubbleMessage(InventoryViewMessage::ITEM_ADDED, cells.size());
}

void InventoryView::onConsumed(const IMessage& message) {
    if (levelModel->needToSortInventoryItems()) {
        rebuild();
    } else if (const auto cell = cellOf(itemIn(message))) {
        std::erase(cells, cell);
        column->removeItem(cell);
    }
    // The count is taken after the removal: with four cells before, the message carries 3. It is
    // sent even if the item had no cell.
    bubbleMessage(InventoryViewMessage::ITEM_REMOVED, cells.size());
}

void InventoryView::onBackgroundLoaded() {
    // Each flag is cleared as it is read, so later backgrounds do not repeat the work. The rebuild
    // comes first because highlight looks for its target among the new cells.
    if (std::exchange(rebuildsWithBackground, false)) {
        rebuild();
        bubbleMessage(InventoryViewMessage::ITEM_ADDED, cells.size());
    }
    if (std::exchange(highlightsWithBackground, false))
        highlight();
}

// The touch messages feed the drag: touching down arms it, and a stationary touch names the cell
// to be dragged. startDrag gives up if no cell has been named.
void InventoryView::addCell(const Ref<IItemModelImmutable>& item) {
    const auto cell = uiFactory->getInstance<IInventoryItemUI>(item);
    cell->setDispatchStationary(true, 0);
    cell->addMessageListener(UIMessage::TOUCH_DOWN, {this, [this] { isArmed = true; }});
    cell->addMessageListener(UIMessage::TOUCH_STATIONARY,
                             {this, [this](const IMessage& held) { heldCell = held.targetAs<IInventoryItemUI>(); }});
    cell->addMessageListener(UIMessage::CLICK, {this, &InventoryView::onTap});
    column->addItem(cell);
    cells.push_back(cell);
}

void InventoryView::rebuild() {
    column->clear();
    cells.clear();
    for (const auto& item : levelModel->collectedItemsImmutable())
        addCell(item);
    updateZoomButton();
}

Ref<IInventoryItemUI> InventoryView::cellOf(const Ref<IItemModelImmutable>& item) const {
    for (const auto& cell : cells)
        if (cell->model() == item)
            return cell;
    logd(formatText("ItemUI not found in inventory! ID: {}. It's OK, but item is not collected.", item->id()));
    return nullptr;
}

void InventoryView::onTap(const IMessage& click) {
    // A touch that lands while the column is moving belongs to the scroll and must not change the
    // selection.
    if (!column->isScrolling())
        bubbleMessage(InventoryViewMessage::ITEM_SELECT_UNSELECT, dataOf(click.targetAs<IInventoryItemUI>()->model()));
}

void InventoryView::onItemSelection(const IMessage& message) {
    if (const auto cell = cellOf(message.targetAs<IItemModelImmutable>())) {
        cell->updateItemState();
        updateZoomButton();
    }
}

void InventoryView::onSelectedItemChanged() {
    // The distance from the first cell is the index to scroll to: an item in the third cell gives
    // 2.
    if (const auto selected = levelModel->selectedItemImmutable())
        column->scrollToItem(static_cast<int>(ranges::find(cells, cellOf(selected)) - cells.begin()));
    updateZoomButton();
}

void InventoryView::updateZoomButton() {
    const auto selected = levelModel->selectedItemImmutable();
    column->showZoomButton(selected && !showsItsZoomedPlace(*selected));
}

/// A thing whose zoom leads to a place of its own, as the letter to its page, needs no button while that place is
/// on screen: its close-up is already open.
bool InventoryView::showsItsZoomedPlace(const IItemModelImmutable& item) const {
    const auto& zoom = item.onZoom();
    const auto place = levelModel->currentLocationImmutable();
    if (!zoom || !place)
        return false;
    const auto leadsHere = [&](const ActionUnitVo& unit) {
        return unit.type == ActionUnitVo::TO_LOCATION && unit.text == place->id();
    };
    // A zoom may hold a list of action units or be a single flat one. With the place "page" on
    // screen, a list containing a move to "page" answers true, and so does a flat unit with that
    // target.
    return zoom->actionUnitList ? ranges::any_of(*zoom->actionUnitList, leadsHere)
                                : leadsHere(zoom->flat(ActionUnitVo::TO_LOCATION));
}

void InventoryView::onZoomClicked() {
    if (const auto selected = levelModel->selectedItemImmutable())
        bubbleMessage(InventoryViewMessage::ZOOM_CLICKED, dataOf(selected));
}

void InventoryView::onStageTouch(TouchEvent& event) {
    // The finger is measured in the container's space because the dragged picture is a child of
    // the container.
    const Point finger = event.touch.getLocation(*container());
    if (event.touch.phase == TouchPhase::Ended) {
        isArmed = false;
        heldCell = nullptr;
        drop();
    } else if (event.touch.phase == TouchPhase::Moved) {
        if (isDragging)
            dragPicture->setPosition(finger.x, finger.y);
        else if (isArmed && (finger.x < column->x() + column->bg()->x() || leavesHeldCellOfStillColumn(event.touch)))
            startDrag(finger);
    }
}

/// Where the column has nothing to scroll, a drag along it takes the thing out of its cell.
bool InventoryView::leavesHeldCellOfStillColumn(const Touch& touch) const {
    return heldCell && !heldCell->isDisposed() && !column->scrolls() &&
           !heldCell->assets()->globalBounds().contains(touch.global);
}

void InventoryView::startDrag(Point finger) {
    // Disarming first allows one attempt per touch, even when the checks below refuse it.
    isArmed = false;
    const auto cell = std::exchange(heldCell, nullptr);
    if (!cell || cell->isDisposed() || !column->touchable())
        return;
    isDragging = true;
    draggedCell = cell;
    showDragPicture(cell->texture());
    dragPicture->setPosition(finger.x, finger.y);

    // Selecting may use the item up, or move a walkthrough on to a step that ends the drag.
    if (!cell->model()->selected())
        bubbleMessage(InventoryViewMessage::ITEM_SELECT_UNSELECT, dataOf(cell->model()));
    // The message may have disposed this view or ended the drag through onNextStep. Going on would
    // then switch off the column's touch with no drop left to restore it.
    if (isDisposed() || !isDragging)
        return;
    // The item was used up by being selected, so there is nothing left to carry.
    if (cell->isDisposed())
        stopDrag();
    else
        setTouchable(false);
}

void InventoryView::showDragPicture(const Ref<Texture>& texture) {
    if (!dragPicture) {
        dragPicture = make<Image>(texture);
        dragPicture->setScale(dragScale);
        container()->addChild(dragPicture);
    }
    // One picture serves all drags, so texture and pivot are set anew each time. An 80 by 60
    // texture gets the pivot 40, 30, which keeps its middle under the finger at any scale.
    dragPicture->setTexture(texture);
    dragPicture->setPivot(texture->width() / 2, texture->height() / 2);
    dragPicture->setVisible(true);
}

void InventoryView::stopDrag() {
    const auto& player = *scenarioPlayerModel;
    // Touch returns when no walkthrough is playing, or when one waits for the player to use an
    // item. During other steps the column stays closed.
    setTouchable(!player.playing() ||
                 (player.waitsForPlayer() && player.currentActionCommandAlias() == interactionStep));
    isDragging = false;
    dragPicture->setVisible(false);
}

void InventoryView::drop() {
    // The walkthrough handlers and the end of any touch call this too, often with no drag under
    // way.
    if (!isDragging)
        return;
    // draggedCell is left set here, since otherCellAt still needs it to leave out the drag's own
    // cell.
    stopDrag();
    const Point point = dragPicture->getBounds(runtime().stage().root()).center();
    if (const auto cell = otherCellAt(point))
        return useOn(cell);
    bubbleMessage(InventoryViewMessage::ITEM_DRAG_COMPLETE, box(point));
}

Ref<IInventoryItemUI> InventoryView::otherCellAt(Point point) const {
    const auto& root = runtime().stage().root();
    for (const auto& cell : cells) {
        // Skipping the drag's own cell means that a release over it counts as a drop at that
        // point, not as a use on itself.
        if (cell != draggedCell && !cell->isDisposed() && cell->assets()->getBounds(root).contains(point))
            return cell;
    }
    return nullptr;
}

void InventoryView::useOn(const Ref<IInventoryItemUI>& cell) {
    const auto used = levelModel->selectedItemImmutable();
    if (!used || used == cell->model())
        return;
    // Things that do not go together stay as they were: the player meant the one, not a change of choice.
    if (!cell->model()->isUsedWith(used->id()) && !used->isUsedWith(cell->model()->id()))
        return bubbleMessage(InventoryViewMessage::ITEM_NO_USE, dataOf(cell->model()));
    bubbleMessage(InventoryViewMessage::ITEM_SELECT_UNSELECT, dataOf(cell->model()));
}

void InventoryView::onPlaybackStarted() {
    // The drop must come first, because stopDrag sets the column's touch itself and could undo the
    // closing below.
    drop();
    if (scenarioPlayerModel->playsByItself()) {
        setTouchable(false);
        column->hideProgress();
    }
    if (rebuildsWithBackground) {
        // The present cells are about to be replaced, so the highlight waits for
        // onBackgroundLoaded.
        highlightsWithBackground = true;
    } else {
        column->updatePosition(true);
        highlight();
    }
}

void InventoryView::onNextStep() {
    // A drag may outlive the step change only if the new step is itself an item interaction.
    if (scenarioPlayerModel->playing() && scenarioPlayerModel->currentActionCommandAlias() != interactionStep)
        drop();
    highlight();
}

void InventoryView::onPlaybackStopped() {
    drop();
    // A highlight waiting for its delay would otherwise appear after the walkthrough has ended.
    pendingHighlight->leaveClock();
    setTouchable(true);
    column->showProgress();
}

void InventoryView::highlight() {
    // A new step replaces the highlight still pending from the step before.
    pendingHighlight->leaveClock();
    const Value& step = scenarioPlayerModel->currentActionCommandData();
    const std::string& alias = scenarioPlayerModel->currentActionCommandAlias();
    if (!step.record().contains("id") || alias == "item_consume_from_minigame")
        return;
    if (alias == "item_info_change")
        return placeHighlightOn(*column->zoomButton());

    const auto item = levelModel->getItemByIdImmutable(step["id"].toText());
    // An item not yet collected or already consumed has no cell to point at, and checking that
    // first spares a needless search and its log line.
    const auto cell = item && item->collected() && !item->consumed() ? cellOf(item) : nullptr;
    if (!cell)
        return;
    // An automatic step is highlighted at once; a guided one waits for the column to settle.
    if (scenarioPlayerModel->currentAction()->autoPlay)
        return placeHighlightOn(*cell);
    pendingHighlight->reset({this, [this, cell] { placeHighlightOn(*cell); }}, guidedHighlightDelay);
    runtime().frameClock().add(pendingHighlight);
}

void InventoryView::placeHighlightOn(const IUIClip& target) {
    // The cell may have been removed during the delay.
    if (target.isDisposed())
        return;
    // The centre is measured on each call, because scrolling moves the target. On a stage 768
    // high, a centre at 800 scrolls the column to its minimum; if it then lies at 700 the
    // highlight is sent, and if it is still beyond 768 none is.
    const auto centre = [&] { return target.assets()->globalBounds().center(); };
    const double bottom = runtime().stage().stageHeight();
    if (centre().y < 0)
        column->scrollToMax();
    else if (centre().y > bottom)
        column->scrollToMin();
    if (centre().y >= 0 && centre().y <= bottom)
        bubbleMessage(InventoryViewMessage::SHOW_HIGHLIGHT, box(centre()));
}

} // namespace escape
