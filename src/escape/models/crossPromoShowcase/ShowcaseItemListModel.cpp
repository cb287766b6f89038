/*
 * Fills the list from the configured rows, passing over the disabled ones, and hands out its first
 * game on request.
 */
#include "escape/models/crossPromoShowcase/ShowcaseItemListModel.h"

namespace escape {

Ref<IShowcaseItemModelImmutable> IShowcaseItemListModelImmutable::singleShowcaseItemModel() const {
    // Calling front() on an empty vector is undefined, so an empty list is refused first.
    if (!hasItems())
        throw Error("No items");
    return itemsImmutable().front();
}

void ShowcaseItemListModel::init() {
    AbstractConfiguredModel::init();
    for (const Value& row : *rows_)
        if (const auto vo = make<ShowcaseItemVo>(row); vo->enabled)
            items_.push_back(modelFactory->getInstance<IShowcaseItemModel>(vo));
}

} // namespace escape
