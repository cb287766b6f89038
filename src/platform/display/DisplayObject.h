/// Anything that has a place in the display list: it is positioned, measured, drawn and touched.
#pragma once

#include "platform/display/Event.h"
#include "platform/display/Painter.h"

#include <optional>
#include <string>

namespace platform {

class DisplayObjectContainer;
class Stage;

/// A halo in the shape of an object, drawn behind it.
struct GlowFilter {
    Color color = 0xFFFF00;
    double alpha = 1;
    /// How far the halo spreads (its standard deviation), in the object's units.
    double blur = 1;
    /// The highest resolution at which it is made, 0.1 to 1.
    double quality = 0.5;
};

class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    /// Lets go of listeners, mask, texture and children. The object stays in its parent; a second call is harmless.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }
    bool isGone() const override { return disposed_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    double y() const { return y_; }
    Point position() const { return {x_, y_}; }
    void setX(double x) { place(x_, x); }
    void setY(double y) { place(y_, y); }
    void setPosition(double x, double y);

    /// The point, in the object's own units, that its position refers to and that it turns and scales about.
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double x) { place(pivotX_, x); }
    void setPivotY(double y) { place(pivotY_, y); }
    void setPivot(double x, double y);

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double scale() const { return scaleX_; }
    void setScaleX(double scale) { place(scaleX_, scale); }
    void setScaleY(double scale) { place(scaleY_, scale); }
    void setScale(double scale);

    /// Equal skews are a rotation.
    double skewX() const { return skewX_; }
    double skewY() const { return skewY_; }
    void setSkewX(double radians) { place(skewX_, radians); }
    void setSkewY(double radians) { place(skewY_, radians); }

    /// Kept within -pi..pi.
    double rotation() const { return rotation_; }
    void setRotation(double radians) { place(rotation_, normalizeAngle(radians)); }

    /// Of the bounds in the parent. Setting them scales the object, and leaves one without content alone.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// Kept within 0..1. An object at alpha 0 still takes touches.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    /// Off, neither the object nor its children take touches.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);

    const std::optional<GlowFilter>& filter() const { return filter_; }
    void setFilter(std::optional<GlowFilter> filter);

    /// Clips drawing to the mask's shape and touches to its area. A mask without a parent lies in this object's own
    /// space; one in the display list stays where it is, and is no longer drawn or touched itself.
    const Ref<DisplayObject>& mask() const { return mask_; }
    void setMask(Ref<DisplayObject> mask);
    bool isMask() const { return masked_ != nullptr; }
    /// From the mask's space to this object's.
    Matrix maskTransform() const;

    /// Empty when there is none.
    Ref<DisplayObjectContainer> parent() const;
    Ref<Stage> stage() const;
    void removeFromParent(bool dispose = false);
    /// Whether this object and all its ancestors are visible.
    bool isVisibleInTree() const;

    /// From the object's space to its parent's.
    const Matrix& transform() const;
    /// Throws when the two objects are not in one tree.
    Matrix transformTo(const DisplayObject& space) const;
    /// Global space is the stage's, or off the stage that of the topmost ancestor.
    Matrix globalTransform() const;
    Point localToGlobal(Point point) const { return globalTransform().apply(point); }
    Point globalToLocal(Point point) const { return globalTransform().inverted().apply(point); }

    /// Bounds include invisible children, and ignore masks and filters.
    Rectangle bounds() const { return boundsUnder(transform()); }
    Rectangle getBounds(const DisplayObject& space) const { return boundsUnder(transformTo(space)); }
    Rectangle globalBounds() const { return boundsUnder(globalTransform()); }
    /// The upright rectangle around the content, after `transform` has taken it out of the object's own space.
    virtual Rectangle boundsUnder(const Matrix& transform) const = 0;

    /// The topmost object that takes a touch at this point of the object's own space, or empty.
    Ref<DisplayObject> hitTest(Point point);

    virtual void paint(Painter& painter, const PaintState& state) = 0;
    /// Whether the object is a solid rectangle, which is much the cheapest kind of mask.
    virtual bool fillsItsBounds() const { return false; }

protected:
    /// hitTest() once visibility, touchability and the mask have let the point through.
    virtual DisplayObject* contentAt(Point point);
    /// Says that the object looks different, so that the next frame is drawn.
    virtual void invalidate();
    virtual Stage* asStage() { return nullptr; }

    /// Tells the object, and a container its descendants, each once, that it has reached or is leaving the stage.
    virtual void announceStage(bool onStage);

private:
    friend DisplayObjectContainer;

    void place(double& property, double value);
    void scaleToExtent(double& scale, double Rectangle::*extent, double wanted);
    const DisplayObject& top() const;
    bool descendsFrom(const DisplayObject& ancestor) const;
    Matrix transformUpTo(const DisplayObject& ancestor) const;

    double x_ = 0;
    double y_ = 0;
    double pivotX_ = 0;
    double pivotY_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double skewX_ = 0;
    double skewY_ = 0;
    double rotation_ = 0;
    double alpha_ = 1;
    mutable std::optional<Matrix> transform_;

    bool visible_ = true;
    bool touchable_ = true;
    bool announcedOnStage_ = false;
    bool disposed_ = false;
    BlendMode blendMode_ = BlendMode::Inherit;
    std::optional<GlowFilter> filter_;
    std::string name_;

    DisplayObjectContainer* parent_ = nullptr;
    Ref<DisplayObject> mask_;
    DisplayObject* masked_ = nullptr;
};

} // namespace platform
