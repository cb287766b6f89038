#include "escape/views/mediators/game/TapToCloseView.h"

namespace escape {

void TapToCloseView::show() {
    tapCatcher->setVisible(true);
    PopupView::show();
}

void TapToCloseView::hide() {
    tapCatcher->setVisible(false);
    PopupView::hide();
}

void TapToCloseView::dispose() {
    if (!tapCatcher->isDisposed())
        tapCatcher->dispose();
    PopupView::dispose();
}

void TapToCloseView::initView() {
    PopupView::initView();
    const auto area = make<Quad>(*clientWidth, *clientHeight, 0x000000);
    area->setAlpha(0);
    tapCatcher->setAssets(area);
    tapCatcher->addMessageListener(UIMessage::CLICK, {this, &TapToCloseView::onTouched});

    DisplayObjectContainer& canvas = viewContainer->canvas();
    canvas.addChildAt(area, canvas.getChildIndex(container()));
}

} // namespace escape
