/*
 * Maintains both directions of the tree: a container's list holds references to its children,
 * while a child holds only a weak link to its parent, so the two do not keep each other alive.
 * Adding and removing update the list first and the link afterwards.
 */
#include "framework/hierarchy/Hierarchy.h"

#include "base/Error.h"

namespace framework {

// Compares identity, not content.
bool isAmong(const Children& children, const Ref<IHierarchyObjectImmutable>& object) {
    return ranges::any_of(children, [&](const auto& child) { return child.get() == object.get(); });
}

AbstractHierarchyObject::AbstractHierarchyObject() = default;
AbstractHierarchyObject::~AbstractHierarchyObject() = default;

Ref<IHierarchyObjectContainer> AbstractHierarchyObject::parent() const {
    return parentLink.lock();
}

void AbstractHierarchyObject::setParent(const Ref<IHierarchyObjectContainer>& parent) {
    // A parent that has been destroyed counts as none, so clearing its link later does not run
    // removedFromHierarchy().
    const bool hadParent = !parentLink.expired();
    parentLink = std::shared_ptr<IHierarchyObjectContainer>(parent);
    // The hooks run after the link has changed, so parent() already gives the new state.
    if (parent && !hadParent)
        addedToHierarchy();
    else if (!parent && hadParent)
        removedFromHierarchy();
}

void AbstractHierarchyObject::dispose() {
    // Resets the link directly, because setParent(nullptr) would run removedFromHierarchy().
    parentLink.reset();
    MessageDispatcher::dispose();
}

HierarchyObjectContainer::HierarchyObjectContainer() = default;
HierarchyObjectContainer::~HierarchyObjectContainer() = default;

IHierarchyObjectContainer& HierarchyObjectContainer::add(Ref<IHierarchyObject> child, int index) {
    if (index < -1 || index > static_cast<int>(childList.size()))
        throw Error("Invalid child index! Index shouldn't be bigger that children list length!");

    // A child without a parent is in no list, which spares a level's thousands of objects the search.
    const auto formerParent = child->parent();
    const bool isOwn = formerParent && childList.contains(child);
    // An own child added without an index keeps its place.
    if (isOwn && index == -1)
        return *this;
    if (isOwn)
        childList.remove(child);
    childList.insert(index == -1 ? childList.size() : static_cast<size_t>(index), child);

    if (!isOwn) {
        // Must come before becomeParentOf(): the former parent's remove() clears the child's link,
        // which would otherwise leave the child listed here without a parent. The child therefore
        // sees removedFromHierarchy() and then addedToHierarchy().
        if (formerParent)
            formerParent->remove(child);
        becomeParentOf(*child);
    }
    return *this;
}

void HierarchyObjectContainer::becomeParentOf(IHierarchyObject& object) {
    object.setParent(refTo<IHierarchyObjectContainer>(this));
}

IHierarchyObjectContainer& HierarchyObjectContainer::remove(Ref<IHierarchyObject> child, bool dispose) {
    if (!childList.remove(child))
        return *this;
    // A container removed this way only detaches its children, whereas removeAll(true) disposes
    // whole subtrees.
    if (dispose)
        child->dispose();
    else
        child->setParent(nullptr);
    return *this;
}

IHierarchyObjectContainer& HierarchyObjectContainer::removeAll(bool dispose) {
    for (const auto& child : childList.walk()) {
        if (!dispose)
            child->setParent(nullptr);
        else if (auto* container = child->asContainer())
            container->disposeWithAllChildren();
        else
            child->dispose();
    }
    childList.clear();
    return *this;
}

bool HierarchyObjectContainer::onMessageBubbled(const IMessage& message) {
    handleMessage(message);
    return true;
}

void HierarchyObjectContainer::dispatchMessageToChildren(const IMessage& message) {
    for (const auto& child : childList.walk()) {
        if (child.get() == message.previousTarget())
            continue;
        // Containers only pass the message on here; their own handlers do not run.
        if (auto* container = child->asContainer())
            container->dispatchMessageToChildren(message);
        else
            child->handleMessage(message);
    }
}

void HierarchyObjectContainer::dispose() {
    // Holds a reference to this object until the end, since release() or the removal of children
    // could drop the last one held elsewhere.
    const auto keepAlive = owningPointer();
    release();
    removeAll(false);
    AbstractHierarchyObject::dispose();
}

void HierarchyObjectContainer::disposeWithAllChildren() {
    const auto keepAlive = owningPointer();
    release();
    // Nested containers come back to disposeWithAllChildren(), so release() runs from the top
    // down, while the dispatchers are disposed from the leaves up.
    removeAll(true);
    AbstractHierarchyObject::dispose();
}

} // namespace framework
