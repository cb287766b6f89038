/*
 * Builds a level's hints from the hint file's records and keeps them in file order, which decides
 * the one that findSuitableHint returns. Finding a hint stores nothing: the suitable hint and the
 * walkthrough to pay for are set by callers. Restoring matches saved entries to existing hints by
 * id, so init must have built the list before setSnapshot runs.
 */
#include "escape/models/hint/HintListModel.h"

namespace escape {

/// A hint that names an object which the level lacks is passed over, so that the move which asked goes on and is
/// stored.
Ref<IHintModel> IHintListModel::findSuitableHint(const ILevelModelImmutable& level) const {
    // The search stops at the first match, so later hints are not tested and their errors are not
    // logged.
    const auto found = ranges::find_if(list(), [&](const auto& hint) {
        try {
            return hint->suits(level);
        } catch (const Error& error) {
            log(formatText("Cannot test hint {}: {}", hint->id(), error.what()));
            return false;
        }
    });
    return found == list().end() ? nullptr : *found;
}

void HintListModel::init() {
    AbstractAppObjectModelImmutable::init();
    for (const auto& record : data->hintListVo) {
        const auto& hint = hints.emplace_back(modelFactory->getInstance<IHintModel>(record));
        // With maxHintPrice 5, a hint priced 3 drops to 1 and a free one stays at 0.
        if (*maxHintPrice != 0)
            hint->setPrice(std::min(hint->price(), 1));
        addModel(hint);
    }
}

Ref<IHintModel> HintListModel::getModelById(int id) const {
    if (const auto hint = find(id))
        return hint;
    throw Error("Hint id not found: {}", id);
}

IHintListModel& HintListModel::setSuitableHint(Ref<IHintModel> hint) {
    // Goes through change with a message, unlike the two setters below, which assign plainly.
    change(suitable, hint, HintListModelMessage::SUITABLE_HINT_CHANGED);
    return *this;
}

IHintListModel& HintListModel::setDebugVideoURL(const OptionalText& fileName) {
    debugVideo = fileName;
    return *this;
}

IHintListModel& HintListModel::setWalkthroughToPayFor(Ref<IHintModel> hint) {
    unpaidWalkthrough = std::move(hint);
    return *this;
}

Value HintListModel::snapshot() const {
    // The suitable hint, the debug video and the unpaid walkthrough are not saved.
    return Record{{"hintList", snapshotsOf(hints)}};
}

IAppObjectModel& HintListModel::setSnapshot(const Value& record) {
    // A record without a list under this key changes nothing, and a hint that the record does not
    // mention keeps its state.
    for (const Value& element : record["hintList"].list()) {
        if (const auto hint = find(element["id"].toInt()))
            hint->setSnapshot(element);
    }
    return *this;
}

Ref<IHintModel> HintListModel::find(int id) const {
    const auto found = ranges::find(hints, id, [](const auto& hint) { return hint->id(); });
    return found == hints.end() ? nullptr : *found;
}

} // namespace escape
