/*
 * Keeps two sets of controls in one container: the panel with its three movement buttons, and the
 * exit arrow of mini-games. Messages wired in listen() mostly end in refresh(), which decides what
 * is seen, or in updateButtons(), which decides what is enabled. Clicks on the panel leave as
 * bubbling messages, while the exit arrow is not relayed here. During a walkthrough the current
 * step overrules the usual touch and enabled states.
 */
#include "escape/views/mediators/game/ControlsView.h"

#include "devkit/utils/PlatformUtils.h"
#include "escape/views/mediators/GameViewMessages.h"

namespace escape {
namespace {

constexpr double exitButtonPadding = 30;
/// From so many cells on, the column reaches down to the right arrow.
constexpr int cellsBesideArrow = 3;

} // namespace

void ControlsView::initView() {
    AbstractGameStateView::initView();
    panel = addUI<IControlsUI>();
    addExitButton();
    listen();
}

void ControlsView::addExitButton() {
    exitButton->setAssets(bundle->getNewImage("arrow_left")->canvas()).setVisible(false);
    // This screen's container is the plain one, so distances are scaled by hand: at a scale of 2
    // the padding becomes 60.
    exitButton->setHAlign(HAlign::LEFT).setPaddingLeft(exitButtonPadding * scaleFactor);
    exitButton->setVAlign(VAlign::BOTTOM).setPaddingBottom(exitButtonPadding * scaleFactor);
    exitButton->assets()->setName("miniGameExitButton");
    addUIClip(exitButton);
}

void ControlsView::listen() {
    relay(panel, ControlsUIMessage::LEFT_CLICKED, ControlsViewMessage::GOTO_PREV_VIEW);
    relay(panel, ControlsUIMessage::RIGHT_CLICKED, ControlsViewMessage::GOTO_NEXT_VIEW);
    relay(panel, ControlsUIMessage::BACK_CLICKED, ControlsViewMessage::GOTO_PREV_LOCATION);

    addMessageListener(SettingsModelMessage::SHOW_GUI_CHANGED, {this, &ControlsView::refresh});
    addMessageListener(AppModelMessage::APP_LOCKED_CHANGED, {this, &ControlsView::releaseAndRefresh});
    addMessageListener(ViewViewMessage::BG_LOADED, {this, &ControlsView::updateButtons});
    addMessageListener(MovementHistoryMessage::HISTORY_CLEARED, {this, &ControlsView::updateButtons});
    addMessageListener(ScenarioPlayerModelMessage::PLAYBACK_STARTED, {this, &ControlsView::onPlaybackStarted});
    addMessageListener(ScenarioPlayerModelMessage::GOTO_NEXT_ACTION, {this, &ControlsView::onNextStep});
    addMessageListener(ScenarioPlayerModelMessage::PLAYBACK_STOPPED, {this, &ControlsView::releaseAndRefresh});
    addMessageListener(InventoryViewMessage::ITEM_ADDED, {this, &ControlsView::makeRoomForInventory});
    addMessageListener(InventoryViewMessage::ITEM_REMOVED, {this, &ControlsView::makeRoomForInventory});
}

void ControlsView::checkState() {
    if (stateModel->currentState() != GameState::HINT_VIDEO || !PlatformUtils::isAndroid())
        refresh();
}

void ControlsView::refresh() {
    // The arrow follows the mini-game alone. A lock or a hidden GUI takes away just the panel,
    // because show() and hide() touch nothing else.
    exitButton->setVisible(isInMiniGame());
    showIf(!isInMiniGame() && !showsInlineHintVideo() && !appModel->locked() && settings->showGUI());
    updateButtons();
}

void ControlsView::updateButtons() {
    const auto location = levelModel->currentLocationImmutable();
    panel->updateButtonStates(history->hasPrevLocation(), location->hasPrevView(), location->hasNextView());
    // A walkthrough that waits for the player leaves one way open. At "view_goto_next" the right
    // button is enabled and the other two are not; at a step that is no movement buttonOfStep() is
    // null, matches none, and all three are off.
    if (scenarioPlayerModel->waitsForPlayer())
        for (const auto& button : {panel->leftButton(), panel->rightButton(), panel->backButton()})
            button->setEnabled(button == buttonOfStep());
}

void ControlsView::makeRoomForInventory(const IMessage& cellCount) {
    if (*paddingRight != 0)
        return;
    const bool isColumnShort = cellCount.data().toInt() < cellsBesideArrow;
    // With 2 cells the arrow stands by the edge, with 3 it makes way for the column.
    panel->rightButton()->setPaddingRight((isColumnShort ? ControlsUI::besideEdge : ControlsUI::besideColumn) *
                                          scaleFactor);
    // The arrow may have moved, so the marker's point has to be worked out again.
    if (scenarioPlayerModel->playing())
        highlight();
}

void ControlsView::onPlaybackStarted() {
    // Touch is switched for the whole container, which holds the exit arrow as well as the panel.
    if (scenarioPlayerModel->playsByItself())
        setTouchable(false);
    highlight();
    updateButtons();
}

void ControlsView::onNextStep() {
    setTouchable(scenarioPlayerModel->waitsForPlayer());
    highlight();
    updateButtons();
}

/// A walkthrough that stops during a lock hands the controls back when the lock ends.
void ControlsView::releaseAndRefresh() {
    // Both conditions count: when a lock ends in the middle of a playback, touch stays as the step
    // left it.
    if (!appModel->locked() && !scenarioPlayerModel->playing())
        setTouchable(true);
    refresh();
}

Ref<IButtonUI> ControlsView::buttonOfStep() const {
    const std::string& alias = scenarioPlayerModel->currentActionCommandAlias();
    if (alias == "view_goto_prev")
        return panel->leftButton();
    if (alias == "view_goto_next")
        return panel->rightButton();
    return alias == "location_goto_prev" ? panel->backButton() : nullptr;
}

void ControlsView::highlight() {
    if (const auto button = buttonOfStep())
        bubbleMessage(ControlsViewMessage::SHOW_HIGHLIGHT, box(button->assets()->globalBounds().center()));
}

} // namespace escape
