#include "escape/views/mediators/game/LevelStarsView.h"

namespace escape {

void LevelStarsView::initView() {
    PopupView::initView();
    try {
        addScreen();
    } catch (const Error& missing) {
        // A level need not bring the screen's art. Its stars are then collected unannounced.
        logd(missing.what());
    }
    hide();
}

void LevelStarsView::addScreen() {
    screen = addUI<ILevelStarsUI>();
    screen->addMessageListener(LevelStarsUIMessage::HIDE, {this, &LevelStarsView::hide});
    addMessageListener(LevelStarListModelMessage::STAR_COLLECTED, {this, &LevelStarsView::showStar});
}

void LevelStarsView::showStar(const IMessage& collected) {
    screen->starCollected(collected.data()["starId"].toText(), levelModel->collectedStarsCount());
    show();
}

} // namespace escape
