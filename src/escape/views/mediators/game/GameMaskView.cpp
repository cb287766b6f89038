/*
 * Collects the senders that want the level dimmed in one set, and shows the cover while that set
 * is not empty.
 */
#include "escape/views/mediators/game/GameMaskView.h"

namespace escape {

void GameMaskView::initView() {
    GameView::initView();
    addCover(0.75);
    updateUIContainer();

    addMessageListener(PopupViewMessage::SHOWN, {this, [this](const IMessage& by) { setReason(by.target(), true); }});
    addMessageListener(PopupViewMessage::HIDDEN, {this, [this](const IMessage& by) { setReason(by.target(), false); }});
    addMessageListener(PauseModelMessage::PAUSE_STATE_CHANGED, {this, [this] { showIf(pauseModel->paused()); }});
    hide();
}

void GameMaskView::setReason(const IMessageDispatcher* source, bool dims) {
    if (dims)
        reasons_.insert(source);
    else
        reasons_.erase(source);
    // With a popup open and the game paused there are two reasons; closing the popup leaves one,
    // and the cover stays until play resumes. The container is set directly, since show() and
    // hide() themselves come through here.
    container()->setVisible(!reasons_.empty());
}

} // namespace escape
