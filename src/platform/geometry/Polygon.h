/// A closed outline, concave or even crossing itself, filled by the even-odd rule.
#pragma once

#include "platform/geometry/Geometry.h"

#include <vector>

namespace platform {

class Polygon {
public:
    explicit Polygon(std::vector<Point> vertices);

    bool contains(Point point) const;
    Rectangle boundsUnder(const Matrix& transform) const;
    /// Three points for each triangle; together they cover what `contains` accepts.
    std::vector<Point> triangles() const;

private:
    std::vector<Point> vertices_;
};

} // namespace platform
