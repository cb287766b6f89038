/*
 * Builds a location's views from its configuration, moves between them and saves and restores
 * which one is shown. Each way of moving ends in gotoViewIndex(), which checks the range,
 * remembers the view being left and then announces the change. init() must run first, because the
 * other methods index or search the views that it builds. Restoring a snapshot sets the index
 * directly, so it announces nothing.
 */
#include "escape/models/location/LocationModel.h"

namespace escape {

LocationVo::LocationVo(const Value& record, const std::string& apiVersion)
    : CommonVo(record), viewList(readList<ViewVo>(record["viewList"], apiVersion)) {
    if (viewList.empty())
        refuseLevelData(record, "viewList", "a location needs a view");
    // The index counts from zero: with two views, 0 and 1 pass while 2 and -1 are refused.
    if (defaultViewIndex < 0 || defaultViewIndex >= std::ssize(viewList))
        refuseLevelData(record, "defaultViewIndex", formatText("there is no view {}", defaultViewIndex));
}

void LocationModel::init() {
    AbstractAppObjectModelImmutable::init();
    views.build(*modelFactory, vo->viewList);
    for (const auto& view : views.all())
        addModel(view);
    viewIndex = vo->defaultViewIndex;
}

Ref<IViewModel> LocationModel::getViewById(const std::string& viewId) const {
    const auto view = views.find(viewId);
    if (!view)
        logd(formatText("Warning: view '{}' not found on location: {}", viewId, id()));
    return view;
}

void LocationModel::gotoNextView() {
    gotoViewIndex((viewIndex + 1) % viewCount());
}

void LocationModel::gotoPrevView() {
    // Adding the count first keeps the left side from going negative: from view 0 of 3, (0 + 3 -
    // 1) % 3 gives 2.
    gotoViewIndex((viewIndex + viewCount() - 1) % viewCount());
}

void LocationModel::gotoViewIndex(int index, bool dispatch) {
    if (index < 0 || index >= viewCount())
        throw Error("Location '{}' doesn't have a view at index {}", id(), index);
    // Must be read before viewIndex changes, and is recorded even when nothing is dispatched.
    viewLeft = currentView();
    viewIndex = index;
    if (!dispatch)
        return;
    bubbleMessage(LocationModelMessage::VIEW_CHANGED);
    invalidate();
}

void LocationModel::gotoViewId(const std::string& viewId) {
    if (!containsView(viewId))
        throw Error("Location '{}' doesn't have this view '{}'", id(), viewId);
    gotoViewIndex(views.indexOf(viewId));
}

ILocationModel& LocationModel::invalidate() {
    announceAction(*this, ViewModelMessage::HANDLE_ON_CHANGE_ACTION, currentView()->onViewEnter());
    return *this;
}

Value LocationModel::snapshot() const {
    return Record{{"id", id()}, {"currentViewId", currentView()->id()}, {"viewList", snapshotsOf(views.all())}};
}

IAppObjectModel& LocationModel::setSnapshot(const Value& record) {
    // A missing or unknown id leaves the present view in place.
    if (const auto viewId = record["currentViewId"].optionalText(); viewId && containsView(*viewId))
        viewIndex = views.indexOf(*viewId);
    for (const Value& entry : record["viewList"].list()) {
        // An entry whose view is not in this location is logged by getViewById() and skipped.
        if (const auto view = getViewById(entry["id"].textOr("")))
            view->setSnapshot(entry);
    }
    return *this;
}

} // namespace escape
