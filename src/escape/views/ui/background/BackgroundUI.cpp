/*
 * Loads up to five pictures side by side, one to a slot, and shows at most one. A request marks
 * its slots Awaited and starts their loaders; each COMPLETE or FAILED then leads to settle(), and
 * the one that leaves no slot Awaited shows wantedIndex and sends BG_LOADED. init() has to run
 * first, since the other methods use the loaders that it creates.
 */
#include "escape/views/ui/background/BackgroundUI.h"

namespace escape {

void BackgroundUI::init() {
    UIClip::init();
    const auto container = make<Sprite>();
    for (Slot& slot : slots) {
        slot.loader = uiFactory->getInstance<IImageLoader>();
        // The listeners hold a reference to their slot, which stays valid because slots is a fixed
        // array inside this object.
        slot.loader->addMessageListener(ImageLoaderMessage::COMPLETE,
                                        {this, [this, &slot] { settle(slot, Picture::Arrived); }});
        slot.loader->addMessageListener(ImageLoaderMessage::FAILED,
                                        {this, [this, &slot] { settle(slot, Picture::None); }});
        container->addChild(slot.loader->image());
    }
    setAssets(container);
    clearBg();
}

void BackgroundUI::dispose() {
    for (const Slot& slot : slots)
        slot.loader->dispose();
    UIClip::dispose();
}

void BackgroundUI::showBgByIndex(int index) {
    // Remembered even if that picture has not arrived, so that settle() can show it at the end of
    // the request.
    wantedIndex = index;
    for (int each = 0; const Slot& slot : slots)
        slot.loader->image()->setVisible(each++ == index && slot.picture == Picture::Arrived);
}

void BackgroundUI::setBgAssetNameList(const std::vector<std::string>& names, int indexToShow) {
    if (names.size() > slots.size())
        throw Error("A view has at most {} backgrounds: {}", slots.size(), join(names, ", "));
    clearBg();
    // Must follow clearBg(), which sets wantedIndex to -1.
    wantedIndex = indexToShow;
    for (size_t index = 0; index < names.size(); ++index) {
        slots[index].picture = Picture::Awaited;
        slots[index].loader->loadImage(levelFolder.pathOf("images/" + names[index]));
    }
}

void BackgroundUI::clearBg() {
    for (Slot& slot : slots)
        slot.picture = Picture::None;
    showBgByIndex(-1);
}

// Goes by what is visible, not by wantedIndex, so it gives -1 while the wanted picture is still
// loading.
int BackgroundUI::currentBgIndex() const {
    const auto shown = ranges::find_if(slots, [](const Slot& slot) { return slot.loader->image()->visible(); });
    return shown == slots.end() ? -1 : static_cast<int>(shown - slots.begin());
}

bool BackgroundUI::isLoading() const {
    return ranges::count(slots, Picture::Awaited, &Slot::picture) > 0;
}

void BackgroundUI::settle(Slot& slot, Picture outcome) {
    // Drops a result whose slot clearBg() has set back to None.
    if (slot.picture != Picture::Awaited)
        return;
    slot.picture = outcome;
    fitToScene(*slot.loader->image());
    if (isLoading())
        return;
    showBgByIndex(wantedIndex);
    dispatchMessage(BackgroundUIMessage::BG_LOADED);
}

/// One unit short, so that no edge of it shows beside the frame.
void BackgroundUI::fitToScene(DisplayObject& picture) const {
    picture.setBlendMode(BlendMode::None);
    picture.setScale(1 / bundle->baseScale());
    // A picture that is 1920.4 wide after scaling is rounded to 1920 and ends up 1919 wide.
    picture.setWidth(std::round(picture.width()) - 1);
    picture.setHeight(std::round(picture.height()) - 1);
}

} // namespace escape
