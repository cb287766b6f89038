/// The close-up of an inventory item: a large picture with the item's name under it.
#pragma once

#include "escape/views/ui/AbstractPanelUI.h"
#include "platform/display/TextureAtlas.h"

namespace escape {

class IItemInfoUI : public virtual IPanelUI {
public:
    /// The name shows alone when the level has no picture of the item.
    virtual void setItemId(const std::string& id) = 0;
};

class ItemInfoUI final : public AbstractPanelUI, public virtual IItemInfoUI {
public:
    ItemInfoUI() : AbstractPanelUI("item_info", inGameUIBundle) {}

    void setItemId(const std::string& id) override;

private:
    void initUIComponents() override;
    void localize() override;
    /// Answers the size at which it shows.
    Point showPicture(const Ref<Texture>& texture);

    Autowired<TextureAtlas> atlas{this, "itemsInfoAtlas", Optional};

    std::optional<std::string> itemId;
    Ref<LabelUI> caption;
    Ref<Image> picture;
};

} // namespace escape
