/*
 * Does the arithmetic of rectangles and affine transforms that bounds, touches and drawing rest
 * on. Rectangles are combined through their edges, and transforms act on them through their corner
 * and two sides. Divisors are not checked, so a zero size or determinant yields infinities or NaN
 * rather than an error.
 */
#include "platform/geometry/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

double Point::length() const {
    return std::hypot(x, y);
}

bool Rectangle::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rectangle Rectangle::united(const Rectangle& other) const {
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

// Rectangles that lie apart give a negative size: 0..10 and 20..30 have the edges 20 and 10, a
// width of -10. Such a result becomes the default rectangle.
Rectangle Rectangle::intersected(const Rectangle& other) const {
    const auto overlap = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                   std::min(bottom(), other.bottom()));
    return overlap.isEmpty() || other.isEmpty() ? Rectangle{} : overlap;
}

Rectangle Rectangle::inflated(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rectangle Rectangle::fittedInto(const Rectangle& area, ScaleMode mode) const {
    // The braces choose the overload that returns values; with two plain arguments the result
    // would refer to temporaries that are gone. For 100x50 in 200x200 the factors are 2 and 4:
    // ShowAll gives 200x100 at y 50, NoBorder 400x200 at x -100.
    const auto [smaller, larger] = std::minmax({area.width / width, area.height / height});
    const double factor = mode == ScaleMode::NoBorder ? larger : mode == ScaleMode::ShowAll ? smaller : 1;
    const double fittedWidth = width * factor;
    const double fittedHeight = height * factor;
    return {area.x + (area.width - fittedWidth) / 2, area.y + (area.height - fittedHeight) / 2, fittedWidth,
            fittedHeight};
}

// Scales first, then shifts so that the corner of `from` lands on that of `to`. Neither side of
// `from` may be zero.
Matrix Matrix::mapping(const Rectangle& from, const Rectangle& to) {
    const double scaleX = to.width / from.width;
    const double scaleY = to.height / from.height;
    return {scaleX, 0, 0, scaleY, to.x - from.x * scaleX, to.y - from.y * scaleY};
}

// Follows the two sides as vectors; a negative part moves the left or top edge. A quarter turn (a
// 0, b 1, c -1, d 0) of 20x10 at the origin gives across (0, 20) and down (-10, 0), so x is -10
// and the size 10x20.
Rectangle Matrix::apply(const Rectangle& rectangle) const {
    const Point origin = apply(Point{rectangle.x, rectangle.y});
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

// The order matters: `next` also scales and turns this transform's shift, which is why the origin
// passes through all of it.
Matrix Matrix::then(const Matrix& next) const {
    const Point origin = next.apply(Point{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

double Matrix::largestScale() const {
    return std::max(std::hypot(a, b), std::hypot(c, d));
}

double normalizeAngle(double radians) {
    // Steps that add up to half a turn must not flip to its negative through rounding.
    constexpr double tolerance = 1e-9;
    constexpr double halfTurn = std::numbers::pi;
    // Rounding may carry a sum just past pi, which remainder() would turn into almost -pi;
    // clamping keeps it at pi.
    if (std::abs(radians) <= halfTurn + tolerance)
        return std::clamp(radians, -halfTurn, halfTurn);
    // Takes off the nearest whole number of turns, so 1.5 pi becomes -0.5 pi.
    return std::remainder(radians, 2 * halfTurn);
}

} // namespace platform
