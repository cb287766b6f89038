/*
 * Keeps an object's place, looks and links in the display tree. Geometry setters go through
 * place(), which drops the cached matrix and calls invalidate() to pass the news upwards;
 * transform() rebuilds the matrix when next asked. Conversions between spaces chain these matrices
 * along the parents. A mask and the object it clips point at each other, and both ends have to
 * change together.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

namespace platform {

DisplayObject::~DisplayObject() {
    if (mask_)
        mask_->masked_ = nullptr;
}

void DisplayObject::dispose() {
    disposed_ = true;
    removeEventListeners();
    setMask(nullptr);
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setWidth(double width) {
    scaleToExtent(scaleX_, &Rectangle::width, width);
}

void DisplayObject::setHeight(double height) {
    scaleToExtent(scaleY_, &Rectangle::height, height);
}

void DisplayObject::setAlpha(double alpha) {
    place(alpha_, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setVisible(bool visible) {
    // The parent is told directly, because invalidate() does not pass a hidden object's changes to
    // its parent and the hiding itself would go unnoticed.
    if (std::exchange(visible_, visible) != visible && parent_)
        parent_->invalidate();
}

void DisplayObject::setBlendMode(BlendMode mode) {
    blendMode_ = mode;
    invalidate();
}

void DisplayObject::setFilter(std::optional<GlowFilter> filter) {
    filter_ = filter;
    invalidate();
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    // A mask clips one object at a time, so its present one gives it up first. The parameter keeps
    // the mask alive meanwhile.
    if (mask && mask->masked_)
        mask->masked_->setMask(nullptr);
    if (mask_)
        mask_->masked_ = nullptr;
    mask_ = std::move(mask);
    if (mask_)
        mask_->masked_ = this;
    invalidate();
}

Matrix DisplayObject::maskTransform() const {
    // In one tree the mask's own place counts; otherwise its transform is taken as relative to
    // this object.
    return &mask_->top() == &top() ? mask_->transformTo(*this) : mask_->transform();
}

Ref<DisplayObjectContainer> DisplayObject::parent() const {
    return refTo(parent_);
}

Ref<Stage> DisplayObject::stage() const {
    return refTo(const_cast<DisplayObject&>(top()).asStage());
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_)
        parent_->removeChild(refTo(this), dispose);
    else if (dispose)
        this->dispose();
}

bool DisplayObject::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

const Matrix& DisplayObject::transform() const {
    if (!transform_) {
        const double acrossAngle = rotation_ + skewY_;
        const double downAngle = rotation_ + skewX_;
        Matrix matrix{scaleX_, 0, 0, scaleY_};
        if (acrossAngle != 0 || downAngle != 0) {
            matrix = {scaleX_ * std::cos(acrossAngle), scaleX_ * std::sin(acrossAngle), -scaleY_ * std::sin(downAngle),
                      scaleY_ * std::cos(downAngle)};
        }
        // The pivot has to land on the position: with position (100, 50), pivot (10, 0) and scale
        // 2, the origin is (80, 50).
        const Point origin = position() - matrix.apply(Point{pivotX_, pivotY_});
        matrix.tx = origin.x;
        matrix.ty = origin.y;
        transform_ = matrix;
    }
    return *transform_;
}

Matrix DisplayObject::transformTo(const DisplayObject& space) const {
    // Climbs to the nearest common ancestor, then goes down to the other object through the
    // inverse of its path.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_)
        if (space.descendsFrom(*ancestor))
            return transformUpTo(*ancestor).then(space.transformUpTo(*ancestor).inverted());
    throw Error("Display objects '{}' and '{}' are not connected", name_, space.name_);
}

Matrix DisplayObject::globalTransform() const {
    return transformUpTo(top());
}

Ref<DisplayObject> DisplayObject::hitTest(Point point) {
    if (!visible_ || !touchable_ || isMask())
        return nullptr;
    // The mask is asked through contentAt(), since hitTest() turns masks away, and the point is
    // first taken into the mask's space.
    if (mask_ && !mask_->contentAt(maskTransform().inverted().apply(point)))
        return nullptr;
    return refTo(contentAt(point));
}

DisplayObject* DisplayObject::contentAt(Point point) {
    return boundsUnder({}).contains(point) ? this : nullptr;
}

void DisplayObject::invalidate() {
    // A mask is not drawn itself, so its change concerns the object it clips.
    if (masked_)
        masked_->invalidate();
    else if (parent_ && visible_)
        parent_->invalidate();
}

void DisplayObject::announceStage(bool onStage) {
    // The flag changes before listeners run, so a nested announcement of the same state sends no
    // second event.
    if (std::exchange(announcedOnStage_, onStage) != onStage)
        dispatchEvent(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
}

void DisplayObject::place(double& property, double value) {
    if (property == value)
        return;
    property = value;
    transform_.reset();
    invalidate();
}

void DisplayObject::scaleToExtent(double& scale, double Rectangle::*extent, double wanted) {
    // Measured at scale 1, the factor is itself the new scale: an unrotated object 50 wide gets 2
    // for a width of 100. The old scale goes back before place(), which would otherwise compare
    // with 1 and could miss the change. Both resets are needed because bounds() caches the trial
    // matrix. An extent of 0 gives no finite factor, and the scale stays.
    const double before = std::exchange(scale, 1);
    transform_.reset();
    const double factor = wanted / bounds().*extent;
    scale = before;
    transform_.reset();
    if (std::isfinite(factor))
        place(scale, factor);
}

const DisplayObject& DisplayObject::top() const {
    return parent_ ? parent_->top() : *this;
}

bool DisplayObject::descendsFrom(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->descendsFrom(ancestor));
}

Matrix DisplayObject::transformUpTo(const DisplayObject& ancestor) const {
    Matrix matrix;
    for (const DisplayObject* object = this; object != &ancestor; object = object->parent_)
        matrix = matrix.then(object->transform());
    return matrix;
}

} // namespace platform
