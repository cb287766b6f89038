/*
 * Shows the level-complete panel in its lobby state and turns its buttons into messages, with
 * Continue leading to the level selector.
 */
#include "escape/views/mediators/lobby/LevelCompleteView.h"

#include "escape/views/ui/levelComplete/LevelCompleteUI.h"

namespace escape {

void LevelCompleteView::show() {
    LobbyMenuView::show();
    // No model change refreshes this panel, so each showing does.
    panel_->update();
}

void LevelCompleteView::initView() {
    LobbyMenuView::initView();
    panel_ = addUI<ILevelCompleteUI>();
    leadTo(LobbyState::LEVEL_SELECT_MENU, panel_, LevelCompleteUIMessage::CONTINUE_CLICKED,
           LevelCompleteViewMessage::CONTINUE_CLICKED);
    relay(panel_, LevelCompleteUIMessage::FB_CLICKED, LevelCompleteViewMessage::FB_CLICKED);
    relay(panel_, LevelCompleteUIMessage::VK_CLICKED, LevelCompleteViewMessage::VK_CLICKED);
    updateUIContainer();
    // Comes last, as it can lead to show, which needs panel_.
    checkState();
}

} // namespace escape
