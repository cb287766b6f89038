/// Points, rectangles and SVG transforms, in design units.
#pragma once

#include <string_view>
#include <vector>

namespace bake {

struct Point {
    double x = 0, y = 0;

    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    static Point parse(std::string_view text);
};

using Polygon = std::vector<Point>;

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    // Compares the doubles exactly, without any tolerance.
    bool operator==(const Rect&) const = default;
    // Zero or negative extent on either side counts as empty, so a default Rect is empty, and so
    // is a line without thickness.
    bool empty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point corner() const { return {x, y}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // Goes round from (x, y) by way of the right side, without repeating the first point at the
    // end.
    Polygon corners() const { return {{x, y}, {right(), y}, {right(), bottom()}, {x, bottom()}}; }
    Rect united(const Rect& other) const;
    Rect cutTo(const Rect& other) const;
    Rect grown(double sideways, double upAndDown) const;
    /// The smallest rectangle of whole units around this one.
    Rect whole() const;
    static Rect parse(std::string_view text);
};

// A video takes this extent when its drawing gives no box of its own.
inline constexpr Rect screen{0, 0, 1920, 1080};

// Left as declared, the six values read 1, 0, 0, 1, 0, 0, the identity in SVG's matrix notation.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

    Matrix operator*(const Matrix& inner) const;
    Point operator()(Point point) const;
    /// The bounds of the transformed rectangle.
    Rect operator()(const Rect& rect) const;
    static Matrix parse(std::string_view transform);
};

double radians(double degrees);

} // namespace bake
