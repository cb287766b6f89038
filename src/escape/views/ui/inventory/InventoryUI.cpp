/*
 * Assembles the inventory column from the layers of one reel and passes scrolling and cell changes
 * on to the tile pane. init() takes the parts in a set order, because the pane's height depends on
 * the corner ornament and the stacking depends on which parts exist. The progress bar is optional,
 * so the calls that reach it test for it first.
 */
#include "escape/views/ui/inventory/InventoryUI.h"

namespace escape {
namespace {

constexpr double popTime = 0.25;
constexpr double popStartScale = 0.5;
constexpr double cellGap = 5;

// Pinning both the top and the bottom padding ties the clip's height to the column's.
IUIClip& stretchDown(IUIClip& clip, double bottomPadding) {
    return clip.setVAlign(VAlign::TOP).setPaddingTop(0).setPaddingBottom(bottomPadding);
}

} // namespace

void InventoryUI::init() {
    UIClip::init();
    movie = bundle->getNewReel("invpanel");
    setPaddingRight(0).setHAlign(HAlign::RIGHT).setVAlign(VAlign::TOP).setAssets(movie->canvas());

    createProgressBar();
    createZoomButton();
    background = clipOf(movie->layer("background"));
    stretchDown(*background, 0).setTouchable(false);
    corner = clipOf(movie->layer("bgCorner"));
    // The cells end above the ornament at the column's foot, so that the last one shows whole once scrolled to.
    stretchDown(*pane, corner->height() + cellGap).setAssets(movie->layer("tilePane"));
    // The bar's reading stands over the cells while it moves; the ornament stays above everything.
    if (progressBar)
        progressBar->moveToTop();
    corner->setVAlign(VAlign::BOTTOM).setTouchable(false).moveToTop();
}

void InventoryUI::dispose() {
    zoomTween->leaveClock();
    UIClip::dispose();
}

// Only the pane is switched, not the whole clip, which is why the zoom button goes on answering.
IUIClip& InventoryUI::setTouchable(bool touchable) {
    pane->setTouchable(touchable);
    return *this;
}

// The pane's minimum is the end with the last cells, so adding a cell scrolls there.
IInventoryUI& InventoryUI::addItem(const Ref<IInventoryItemUI>& cell) {
    pane->addItem(cell->assets());
    pane->scrollToMin();
    return *this;
}

IInventoryUI& InventoryUI::removeItem(const Ref<IInventoryItemUI>& cell) {
    pane->removeItem(cell->assets());
    return *this;
}

// A call that changes nothing returns early, so repeated calls do not replay the pop. Showing
// starts at scale 0.5 and grows to 1 in 0.25 seconds.
IInventoryUI& InventoryUI::showZoomButton(bool show) {
    if (zoom->visible() == show)
        return *this;
    zoom->setVisible(show);
    zoom->assets()->setScale(show ? popStartScale : 1);
    // The reset also serves hiding: it drops a pop still under way, which would otherwise go on
    // scaling the hidden button.
    zoomTween->reset(zoom->assets(), popTime, Easing::EaseInOutBack);
    if (show)
        zoomTween->scaleTo(1).start();
    return *this;
}

IInventoryUI& InventoryUI::scrollToItem(int index) {
    pane->scrollToItem(index);
    return *this;
}

IInventoryUI& InventoryUI::updatePosition(bool fast) {
    pane->fixPosition(fast);
    return *this;
}

// The pane only takes the new target here; the fast position update that follows makes it a jump.
IInventoryUI& InventoryUI::scrollToMin() {
    pane->scrollToMin();
    return updatePosition(true);
}

IInventoryUI& InventoryUI::scrollToMax() {
    pane->scrollToMax();
    return updatePosition(true);
}

IInventoryUI& InventoryUI::setProgress(double value) {
    if (progressBar)
        progressBar->setProgress(value);
    return *this;
}

void InventoryUI::createProgressBar() {
    // The bar stays null when the reel has no such layer.
    if (const auto barMovie = movie->getReelByName("progressBar")) {
        progressBar = uiFactory->getInstance<IProgressBarUI>();
        stretchDown(progressBar->setMovieAssets(barMovie), 1).setTouchable(false);
    }
}

void InventoryUI::createZoomButton() {
    zoom->setAssets(movie->layer("zoomBtn")).setVisible(false);
    zoom->addMessageListener(UIMessage::CLICK, {this, [this] { dispatchMessage(InventoryUIMessage::ZOOM_CLICKED); }});
}

IInventoryUI& InventoryUI::setProgressVisible(bool visible) {
    if (progressBar)
        progressBar->setVisible(visible);
    return *this;
}

} // namespace escape
