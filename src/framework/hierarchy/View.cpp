/*
 * Forwards the view calls to the general container methods; addView() passes no index, so a new
 * view goes to the end.
 */
#include "framework/hierarchy/View.h"

namespace framework {

IViewContainer& IViewContainer::addView(const Ref<IView>& view) {
    add(view);
    return *this;
}

IViewContainer& IViewContainer::removeView(const Ref<IView>& view, bool dispose) {
    remove(view, dispose);
    return *this;
}

IViewContainer& IViewContainer::removeAllViews(bool dispose) {
    removeAll(dispose);
    return *this;
}

AbstractView::~AbstractView() = default;
ViewContainer::~ViewContainer() = default;

} // namespace framework
