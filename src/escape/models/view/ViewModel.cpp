/*
 * Reads a view's record into a ViewVo and builds the view's model from it. The constructor turns
 * the placement lists round, init makes a model for each placement, and the background index is
 * the one value that the view itself stores.
 */
#include "escape/models/view/ViewModel.h"

namespace escape {
namespace {

template <class Vo>
RefList<Vo> readReversed(const Value& field) {
    RefList<Vo> placements = readList<Vo>(field);
    ranges::reverse(placements);
    return placements;
}

} // namespace

ViewVo::ViewVo(const Value& record, const std::string& apiVersion)
    : CommonVo(record),
      onViewEnter(readAction(record, "onViewEnter", apiVersion)),
      itemViewDataList(readReversed<ItemViewVo>(record["itemViewDataList"])),
      animItemViewDataList(readReversed<AnimItemViewVo>(record["animItemViewDataList"])),
      labelItemViewDataList(readReversed<LabelItemViewVo>(record["labelItemViewDataList"])) {}

void ViewModel::init() {
    AbstractAppObjectModelImmutable::init();
    // The configured background is only the start: a snapshot applied after init replaces it.
    bgIndex = vo->currentBgIndex;
    items.build(*modelFactory, vo->itemViewDataList);
    anims.build(*modelFactory, vo->animItemViewDataList);
    labels.build(*modelFactory, vo->labelItemViewDataList);
}

IViewModel& ViewModel::setCurrentBG(int index) {
    change(bgIndex, index, ViewModelMessage::BG_CHANGED);
    return *this;
}

// Finding none is an ordinary result, as the item may be on another view, so it is logged and
// callers must test for it.
Ref<IItemViewModelImmutable> ViewModel::getItemViewModelById(const std::string& id) const {
    const auto placement = items.find(id);
    if (!placement)
        logd("Item id not found. Probably item on other view: " + id);
    return placement;
}

Value ViewModel::snapshot() const {
    return Record{{"id", id()}, {"currentBgIndex", bgIndex}};
}

IAppObjectModel& ViewModel::setSnapshot(const Value& record) {
    // Set without BG_CHANGED, unlike setCurrentBG. A record that has no index leaves the current
    // one.
    bgIndex = record["currentBgIndex"].intOr(bgIndex);
    return *this;
}

} // namespace escape
