/*
 * Owns an ordered list of children and passes measuring, drawing, hit tests and stage
 * announcements down to them. Adding and detaching change a child's parent_ together with its
 * entry in children_. Listeners run in the middle of this and may rearrange the tree, so removal
 * holds a reference to the container and detach() checks the parent again.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/Stage.h"

namespace platform {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children may live on through other references, so their raw pointers to this container are
    // cleared.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void DisplayObjectContainer::dispose() {
    const auto keepAlive = refTo(this);
    // The list is read afresh each time, as disposing a child may change it. A disposed child
    // stays in its parent, so detach() is what ends the loop.
    while (!children_.empty()) {
        const auto child = children_.items().back();
        child->dispose();
        detach(child);
    }
    DisplayObject::dispose();
}

void DisplayObjectContainer::addChildAt(Ref<DisplayObject> child, int index) {
    if (child->parent_ == this)
        return setChildIndex(child, index);
    // Otherwise the parent links would form a ring, and walks to the top would not end.
    if (descendsFrom(*child))
        throw Error("Display object '{}' cannot be added to itself or to its own child", child->name());

    // Leaving can run a listener that gives the child yet another parent, hence a loop.
    while (child->parent_)
        child->removeFromParent();
    children_.insert(static_cast<std::size_t>(std::max(index, 0)), child);
    child->parent_ = this;
    child->invalidate();
    if (stage())
        child->announceStage(true);
}

void DisplayObjectContainer::removeChild(Ref<DisplayObject> child, bool dispose) {
    if (!child || child->parent_ != this)
        return;
    const auto keepAlive = refTo(this);
    // Announced while the child is still attached, so that its listeners can reach the stage.
    child->announceStage(false);
    detach(child);
    if (dispose)
        child->dispose();
}

void DisplayObjectContainer::removeChildren(bool dispose) {
    const auto keepAlive = refTo(this);
    for (const auto child : children_.walkPresent())
        removeChild(child, dispose);
}

Ref<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw Error("Display object '{}' has no child at index {}", name(), index);
    return children_[static_cast<std::size_t>(index)];
}

Ref<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    const auto found = ranges::find(children_, name, [](const auto& child) { return child->name(); });
    return found == children_.end() ? nullptr : *found;
}

void DisplayObjectContainer::setChildIndex(const Ref<DisplayObject>& child, int index) {
    const int from = getChildIndex(child);
    if (from < 0)
        throw Error("Display object '{}' is not a child of '{}'", child->name(), name());
    // The index is the place after removal: in a list of three, moving the first to 5 gives 2, the
    // top.
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to)
        return;
    auto moved = children_.removeAt(static_cast<std::size_t>(from));
    children_.insert(static_cast<std::size_t>(to), std::move(moved));
    invalidate();
}

Rectangle DisplayObjectContainer::boundsUnder(const Matrix& transform) const {
    // Stays unset until the first child, so that no empty rectangle is united with the real ones.
    std::optional<Rectangle> all;
    for (const auto& child : children_) {
        const Rectangle one = child->boundsUnder(child->transform().then(transform));
        all = all ? all->united(one) : one;
    }
    return all.value_or(Rectangle{transform.tx, transform.ty});
}

void DisplayObjectContainer::paint(Painter& painter, const PaintState& state) {
    for (const auto& child : children_)
        painter.drawChild(*child, state);
}

DisplayObject* DisplayObjectContainer::contentAt(Point point) {
    // The last child is drawn on top, so the search starts there. The raw pointer outlives the
    // temporary reference because the tree still owns the object.
    for (auto child = children_.items().rbegin(); child != children_.items().rend(); ++child)
        if (const auto hit = (*child)->hitTest((*child)->transform().inverted().apply(point)))
            return hit.get();
    return nullptr;
}

void DisplayObjectContainer::announceStage(bool onStage) {
    DisplayObject::announceStage(onStage);
    for (const auto child : children_.walk()) {
        // A listener may have taken this container off the stage again, or put it back.
        if (announcedOnStage_ == onStage)
            child->announceStage(onStage);
    }
}

void DisplayObjectContainer::detach(const Ref<DisplayObject>& child) {
    if (child->parent_ != this)
        return;
    // The change is reported while parent_ still leads upwards; once it is cleared, the parent
    // would not hear of it.
    child->invalidate();
    child->parent_ = nullptr;
    // Cleared without an event, so that a later return to the stage is announced even after a
    // silent removal by dispose().
    child->announcedOnStage_ = false;
    children_.remove(child);
}

} // namespace platform
