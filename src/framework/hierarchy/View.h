/// Views show models, which they only read, and turn the player's input into bubbling messages.
#pragma once

#include "framework/hierarchy/Hierarchy.h"

namespace framework {

// Gives the hierarchy a vocabulary for views, split into read-only and changing interfaces. Typed
// container calls work on the common child list, and the two classes at the end supply the
// implementation from the hierarchy.
class IViewImmutable : public virtual IHierarchyObjectImmutable {};

class IView : public virtual IViewImmutable, public virtual IHierarchyObject {
public:
    bool isView() const final { return true; }
};

// Does not extend IViewImmutable, so a reference of this type cannot be passed to containsView(),
// while an IViewContainer can.
class IViewContainerImmutable : public virtual IHierarchyObjectContainerImmutable {
public:
    // The count and the search below go through this method and follow an override of it.
    virtual const Children& viewList() const { return children(); }
    int numViews() const { return static_cast<int>(viewList().size()); }
    bool containsView(const Ref<IViewImmutable>& view) const { return isAmong(viewList(), view); }
};

class IViewContainer : public virtual IViewContainerImmutable,
                       public virtual IView,
                       public virtual IHierarchyObjectContainer {
public:
    virtual IViewContainer& addView(const Ref<IView>& view);
    virtual IViewContainer& removeView(const Ref<IView>& view, bool dispose = false);
    virtual IViewContainer& removeAllViews(bool dispose = false);
};

class AbstractView : public AbstractHierarchyObject, public virtual IView {
public:
    ~AbstractView() override;
};

// The forwarding methods of IViewContainer reach HierarchyObjectContainer's add() and remove()
// through the shared virtual base.
class ViewContainer : public HierarchyObjectContainer, public virtual IViewContainer {
public:
    ~ViewContainer() override;
};

} // namespace framework
