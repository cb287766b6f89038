/*
 * Lays left, right and back buttons over the layers of one movie, and passes their clicks on as
 * messages of its own. init() follows a fixed order: the movie, the buttons made from its layers,
 * then their placing and listeners, which need the buttons to exist. Which buttons are offered
 * depends on the flags given to updateButtonStates() and on isHidden.
 */
#include "escape/views/ui/controls/ControlsUI.h"

namespace escape {
namespace {

/// Half of the inventory column's width, which centres the back button under the scene.
constexpr double backButtonShift = 100;

void offer(IButtonUI& button, bool offered) {
    button.setVisible(offered);
    button.setEnabled(offered);
}

} // namespace

void ControlsUI::init() {
    UIClip::init();
    movie = bundle->getNewReel("location_controls");
    setAssets(movie->canvas());
    createButtons();
    placeButtons();
    listenToButtons();
}

void ControlsUI::dispose() {
    // A button that has already been disposed is skipped, so it is not disposed twice.
    for (const auto& button : {left, right, back})
        if (!button->isDisposed())
            button->dispose();
    UIClip::dispose();
}

void ControlsUI::updateButtonStates(bool canGoBack, bool hasPrevView, bool hasNextView) {
    // isHidden outweighs the flags: while it is set, a button stays invisible and disabled even if
    // its move is possible.
    offer(*back, canGoBack && !isHidden);
    offer(*left, hasPrevView && !isHidden);
    offer(*right, hasNextView && !isHidden);
}

void ControlsUI::createButtons() {
    (left = make<ButtonUI>())->setAssets(movie->layer("leftBtn"));
    (right = make<ButtonUI>())->setAssets(movie->layer("rightBtn"));
    (back = make<ButtonUI>())->setAssets(movie->layer("backBtn"));
}

void ControlsUI::placeButtons() {
    // The paddings are meant for a width of 1920. At a clientWidth of 960 the scale is 0.5, and
    // the back button's 100 becomes 50.
    const double scale = *clientWidth / 1920.0;
    left->setHAlign(HAlign::LEFT).setPaddingLeft(besideEdge * scale).setVAlign(VAlign::CENTER);
    right->setHAlign(HAlign::RIGHT).setPaddingRight(besideColumn * scale).setVAlign(VAlign::CENTER);
    back->setHAlign(HAlign::CENTER).setPaddingRight(backButtonShift * scale);
    back->setVAlign(VAlign::BOTTOM).setPaddingBottom(besideEdge * scale);
}

void ControlsUI::listenToButtons() {
    const auto report = [this](IButtonUI& button, ControlsUIMessage message) {
        button.addMessageListener(UIMessage::CLICK, {this, [this, message] { dispatchMessage(message); }});
    };
    report(*left, ControlsUIMessage::LEFT_CLICKED);
    report(*right, ControlsUIMessage::RIGHT_CLICKED);
    report(*back, ControlsUIMessage::BACK_CLICKED);
}

void ControlsUI::setHidden(bool hidden) {
    // Stored so that a later updateButtonStates() does not bring the buttons back.
    isHidden = hidden;
    for (const auto& button : {left, right, back})
        button->setVisible(!hidden);
}

} // namespace escape
