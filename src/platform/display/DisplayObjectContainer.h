/// A display object that owns others and draws them, the first at the bottom.
#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    /// Disposes the children too, without announcing that they leave the stage.
    void dispose() override;

    /// A child of another parent is removed from it first; one of this parent only changes its place.
    void addChild(Ref<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }
    void addChildAt(Ref<DisplayObject> child, int index);

    /// Does nothing with an object that is not a child.
    void removeChild(Ref<DisplayObject> child, bool dispose = false);
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    const LiveList<Ref<DisplayObject>>& children() const { return children_; }
    /// Throws when there is no such child.
    Ref<DisplayObject> getChildAt(int index) const;
    /// The lowest child of that name, or empty.
    Ref<DisplayObject> getChildByName(std::string_view name) const;
    /// -1 for an object that is not a child.
    int getChildIndex(const Ref<DisplayObject>& child) const { return children_.indexOf(child); }
    /// An index beyond the last moves the child to the top.
    void setChildIndex(const Ref<DisplayObject>& child, int index);
    /// Whether the object is this container or lies anywhere inside it.
    bool contains(const DisplayObject& object) const { return object.descendsFrom(*this); }

    /// Without children, an empty rectangle at the container's origin.
    Rectangle boundsUnder(const Matrix& transform) const override;
    void paint(Painter& painter, const PaintState& state) override;

protected:
    DisplayObject* contentAt(Point point) override;
    void announceStage(bool onStage) override;

private:
    void detach(const Ref<DisplayObject>& child);

    LiveList<Ref<DisplayObject>> children_;
};

/// A container with no behaviour of its own.
class Sprite : public DisplayObjectContainer {};

} // namespace platform
