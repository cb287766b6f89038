/*
 * Centres an item's picture on the screen with its caption directly below, and falls back to the
 * caption alone when the atlas or the texture is absent. The one Image is made on first need and
 * reused for later items.
 */
#include "escape/views/ui/itemInfo/ItemInfoUI.h"

namespace escape {

void ItemInfoUI::setItemId(const std::string& id) {
    itemId = id;
    const Point size = showPicture(atlas ? atlas->getTexture(id + ".png") : nullptr);
    // On a screen 600 high, a picture of 300 and a caption of 40 give a top of 110 and a caption
    // at 410. Without a picture the size is zero and the caption lands at 260.
    const double top = (*clientHeight - size.y) / 2 - caption->height();
    if (picture)
        picture->setPosition((*clientWidth - size.x) / 2, top);
    caption->setX((*clientWidth - caption->width()) / 2);
    caption->setY(top + size.y);
    update();
}

void ItemInfoUI::initUIComponents() {
    caption = bindLabel("textLabel");
    setTouchable(false);
}

// Does nothing until an item has been set, as there is no key to look up before that.
void ItemInfoUI::localize() {
    if (itemId)
        caption->setLabel(localeModel->get(*itemId));
}

Point ItemInfoUI::showPicture(const Ref<Texture>& texture) {
    if (picture)
        picture->setVisible(texture != nullptr);
    if (!texture)
        return {};
    if (!picture)
        container()->displayObjectContainer()->addChild(picture = make<Image>(texture));
    picture->setTexture(texture);
    picture->setScale(texture->scale() / bundle->baseScale());
    return {picture->width(), picture->height()};
}

} // namespace escape
