/*
 * Connects the level selector's panel with the lobby: its clicks go out as messages, and changes
 * of the models refresh it. The animations run only between show and hide. Both alerts go through
 * offerAlert, so they are sent only while this menu is the lobby's current state and no other
 * alert is open.
 */
#include "escape/views/mediators/lobby/LevelSelectorView.h"

#include "escape/commands/lobby/LevelFlowCommands.h"
#include "escape/models/appState/AppModel.h"
#include "escape/views/ui/levelSelector/LevelSelectorUI.h"

namespace escape {

void LevelSelectorView::show() {
    LobbyMenuView::show();
    // The panel gets its current contents before the animations start on it.
    panel_->update();
    panel_->playAnimations();
    panel_->updateCrossPromo();
}

void LevelSelectorView::hide() {
    LobbyMenuView::hide();
    panel_->stopAnimations();
}

void LevelSelectorView::initView() {
    using Heard = LevelSelectorUIMessage;
    using Sent = LevelSelectorViewMessage;

    LobbyMenuView::initView();
    panel_ = addUI<ILevelSelectorUI>();
    panel_->addMessageListener(Heard::ITEM_CLICKED, {this, &LevelSelectorView::onLevelClicked});
    panel_->addMessageListener(Heard::START_CLICKED, {this, [this] { bubbleMessage(Sent::START_CLICKED); }});
    panel_->addMessageListener(Heard::REPLAY_CLICKED, {this, &LevelSelectorView::confirmReplay});
    panel_->addMessageListener(Heard::CHAPTER_STAR_LBL_CLICKED, {this, &LevelSelectorView::explainStars});
    relay(panel_, Heard::SHARE_CLICKED, Sent::SHARE_CLICKED);
    relay(panel_, Heard::CROSS_PROMO_CLICKED, Sent::CROSS_PROMO_CLICKED);
    leadTo(LobbyState::MAIN_MENU, panel_, Heard::BACK_CLICKED, Sent::BACK_CLICKED);
    updateOn(panel_, {LevelDataListModelMessage::SELECTED_LEVEL_CHANGED, LevelDataModelMessage::LEVEL_LOCKED_CHANGED,
                      LevelDataModelMessage::LEVEL_STARS_CHANGED, AppModelMessage::APP_UPDATE});
    updateUIContainer();
    // Can end in show or hide, and both use panel_, so it has to follow the creation of the panel.
    checkState();
}

void LevelSelectorView::onLevelClicked(const IMessage& message) {
    const auto level = message.data().as<ILevelDataModelImmutable>();
    // ComingSoonPopupView reads the level from the "model" key of this message, so that key must
    // stay.
    bubbleMessage(LevelSelectorViewMessage::ITEM_CLICKED, Record{{"model", level}, {"id", level->id()}});
}

void LevelSelectorView::confirmReplay() {
    // Nothing is cleared here: the command travels with the alert as the one for its OK button.
    offerAlert(LevelSelectorViewMessage::REPLAY_CLICKED,
               {"alert_common_warning_title", "alert_replay_text", "alert_common_yes",
                classOf<ClearLevelProgressAndStartLevelCommand>});
}

void LevelSelectorView::explainStars() {
    // This alert only informs, so it names no command for OK.
    offerAlert(LevelSelectorViewMessage::SHOW_ALERT,
               {"alert_chapter_star_title", "alert_chapter_star_text", "alert_chapter_star_ok"});
}

} // namespace escape
