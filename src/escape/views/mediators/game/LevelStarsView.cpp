/*
 * Brings up the star screen with the found star's id and the level's count of collected stars, and
 * reports when the screen's own message closes it.
 */
#include "escape/views/mediators/game/LevelStarsView.h"

#include "escape/views/mediators/GameViewMessages.h"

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
    screen->addMessageListener(LevelStarsUIMessage::HIDE, {this, &LevelStarsView::close});
    // Added after the screen is built: when building throws, there is no listener, so showStar
    // never runs with an empty screen.
    addMessageListener(LevelStarListModelMessage::STAR_COLLECTED, {this, &LevelStarsView::showStar});
}

void LevelStarsView::showStar(const IMessage& collected) {
    screen->starCollected(collected.data()["starId"].toText(), levelModel->collectedStarsCount());
    show();
}

void LevelStarsView::close() {
    hide();
    bubbleMessage(LevelStarsViewMessage::CLOSED);
}

} // namespace escape
