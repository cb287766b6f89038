#include "escape/views/mediators/game/TapToCloseView.h"

#include "escape/views/ui/AbstractPanelUI.h"

namespace escape {

/// The back key closes the popup as a tap would, before it reaches the pause button, whose menu would stand over a
/// popup left open under it.
void TapToCloseView::show() {
    tapCatcher->setVisible(true);
    tapCatcher->bindBackKey(BackKeyPriority::popup);
    PopupView::show();
}

void TapToCloseView::hide() {
    tapCatcher->unbindKeyFromClick();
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
