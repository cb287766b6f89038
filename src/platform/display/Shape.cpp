/*
 * Paints plain colour and, for polygons, answers for bounds, painting and touches from one list of
 * fills. Changes to a colour or to that list go through invalidate(), and painting follows the
 * order of adding.
 */
#include "platform/display/Shape.h"

namespace platform {

void Quad::setColor(Color color) {
    color_ = color;
    invalidate();
}

void Shape::clear() {
    fills_.clear();
    invalidate();
}

void Shape::drawPolygon(std::vector<Point> vertices, Color color) {
    fills_.push_back({Polygon(std::move(vertices)), color});
    invalidate();
}

void Shape::drawRectangle(const Rectangle& area, Color color) {
    drawPolygon({{area.x, area.y}, {area.right(), area.y}, {area.right(), area.bottom()}, {area.x, area.bottom()}},
                color);
}

Rectangle Shape::boundsUnder(const Matrix& transform) const {
    // Without fills the bounds are the object's origin under `transform`, with no size.
    if (fills_.empty())
        return {transform.tx, transform.ty};
    // Starting from the first fill keeps a default rectangle's point (0, 0) out of the union.
    Rectangle all = fills_.front().outline.boundsUnder(transform);
    for (const Fill& fill : std::span(fills_).subspan(1))
        all = all.united(fill.outline.boundsUnder(transform));
    return all;
}

void Shape::paint(Painter& painter, const PaintState& state) {
    for (Fill& fill : fills_) {
        // The triangles stay valid once made, since an outline is not changed after it is added.
        if (fill.triangles.empty())
            fill.triangles = fill.outline.triangles();
        painter.fillTriangles(fill.triangles, fill.color, state);
    }
}

DisplayObject* Shape::contentAt(Point point) {
    return ranges::any_of(fills_, [&](const Fill& fill) { return fill.outline.contains(point); }) ? this : nullptr;
}

} // namespace platform
