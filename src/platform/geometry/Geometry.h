/// Points, rectangles and affine transforms; y grows downwards and angles are radians, clockwise.
#pragma once

#include <numbers>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    double length() const;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point point, double factor) { return {point.x * factor, point.y * factor}; }
    friend bool operator==(Point, Point) = default;
};

/// How one rectangle is fitted to another.
enum class ScaleMode {
    None,     ///< keeps its size
    NoBorder, ///< covers the other, and is cropped
    ShowAll,  ///< lies wholly inside the other, and leaves borders
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rectangle fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside, the right and bottom edges outside.
    bool contains(Point point) const;
    /// An empty rectangle still counts as a point.
    Rectangle united(const Rectangle& other) const;
    Rectangle intersected(const Rectangle& other) const;
    Rectangle inflated(double margin) const;
    /// Scaled in proportion and centred on `area`, without rounding.
    Rectangle fittedInto(const Rectangle& area, ScaleMode mode) const;

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// The transform that lays `from` exactly over `to`.
    static Matrix mapping(const Rectangle& from, const Rectangle& to);

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle around the transformed one.
    Rectangle apply(const Rectangle& rectangle) const;
    /// This transform followed by `next`.
    Matrix then(const Matrix& next) const;
    /// A transform that flattens has no inverse: the result then maps to points that lie in no rectangle.
    Matrix inverted() const;
    bool isUpright() const { return b == 0 && c == 0; }
    /// How much the more stretched axis is stretched.
    double largestScale() const;
};

constexpr double toRadians(double degrees) {
    return degrees / 180 * std::numbers::pi;
}

constexpr double toDegrees(double radians) {
    return radians / std::numbers::pi * 180;
}

/// The same direction within -pi..pi; half a turn keeps its sign.
double normalizeAngle(double radians);

} // namespace platform
