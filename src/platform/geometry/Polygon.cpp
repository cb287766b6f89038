/*
 * Reduces an outline to its sloped edges and works from those. The inside test counts the edges to
 * the right of a point. The triangle fill cuts the outline at each height where an edge starts,
 * ends or crosses another, then fills the bands between. Both pair edges from left to right by the
 * even-odd rule, so they agree on holes and self-crossings.
 */
#include "platform/geometry/Polygon.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

namespace platform {
namespace {

struct Edge {
    Point top;
    Point bottom;

    // The top end belongs to the edge and the bottom end does not, so a corner where one edge
    // hands over to the next counts once. With edges from 0 to 5 and from 5 to 10, only the second
    // spans 5.
    bool spans(double y) const { return top.y <= y && y < bottom.y; }
    // Divides by the edge's height, so it needs a sloped edge, which is all that slopedEdges()
    // lets through.
    double xAt(double y) const { return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y); }
};

/// Level edges are left out: they bound no row of the fill.
std::vector<Edge> slopedEdges(const std::vector<Point>& vertices) {
    std::vector<Edge> edges;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const Point from = vertices[index];
        const Point to = vertices[(index + 1) % vertices.size()];
        if (from.y < to.y)
            edges.push_back({from, to});
        else if (to.y < from.y)
            edges.push_back({to, from});
    }
    return edges;
}

// Compares the two edges over the heights they share. A gap that changes sign means a crossing,
// and its share of the total change gives the height: gaps of 2 at height 0 and -6 at height 8
// cross at 0 + 8 * 2 / 8 = 2. Edges that merely touch at an end give a product of 0 and no
// crossing, but their ends are limits already.
std::optional<double> crossingHeight(const Edge& first, const Edge& second) {
    const double top = std::max(first.top.y, second.top.y);
    const double bottom = std::min(first.bottom.y, second.bottom.y);
    const double gapAtTop = first.xAt(top) - second.xAt(top);
    const double gapAtBottom = first.xAt(bottom) - second.xAt(bottom);
    if (top < bottom && gapAtTop * gapAtBottom < 0)
        return top + (bottom - top) * gapAtTop / (gapAtTop - gapAtBottom);
    return std::nullopt;
}

/// The heights between which no edge begins, ends or crosses another.
std::vector<double> bandLimits(const std::vector<Edge>& edges) {
    std::set<double> limits;
    for (auto edge = edges.begin(); edge != edges.end(); ++edge) {
        limits.insert({edge->top.y, edge->bottom.y});
        for (auto earlier = edges.begin(); earlier != edge; ++earlier)
            if (const auto height = crossingHeight(*edge, *earlier))
                limits.insert(*height);
    }
    return {limits.begin(), limits.end()};
}

void fillBand(const std::vector<Edge>& edges, double top, double bottom, std::vector<Point>& triangles) {
    // No edge ends or crosses inside a band, so the edges and their order found at the middle hold
    // for its full height.
    const double middle = (top + bottom) / 2;
    std::vector<Edge> sides;
    ranges::copy_if(edges, std::back_inserter(sides), [&](const Edge& edge) { return edge.spans(middle); });
    ranges::sort(sides, {}, [&](const Edge& edge) { return edge.xAt(middle); });
    // Sides 0 and 1 enclose a filled part, 1 and 2 a gap, 2 and 3 the next filled part.
    for (std::size_t index = 1; index < sides.size(); index += 2) {
        const Point topLeft{sides[index - 1].xAt(top), top};
        const Point topRight{sides[index].xAt(top), top};
        const Point bottomLeft{sides[index - 1].xAt(bottom), bottom};
        const Point bottomRight{sides[index].xAt(bottom), bottom};
        triangles.insert(triangles.end(), {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight});
    }
}

} // namespace

Polygon::Polygon(std::vector<Point> vertices) : vertices_(std::move(vertices)) {}

bool Polygon::contains(Point point) const {
    // For a square from 0 to 10, the point (5, 5) has one edge to its right and is inside; (-1, 5)
    // has two and is outside.
    const auto crossings = ranges::count_if(
        slopedEdges(vertices_), [&](const Edge& edge) { return edge.spans(point.y) && edge.xAt(point.y) > point.x; });
    return crossings % 2 == 1;
}

Rectangle Polygon::boundsUnder(const Matrix& transform) const {
    const Point first = transform.apply(vertices_.empty() ? Point{} : vertices_.front());
    Rectangle bounds{first.x, first.y};
    for (const Point vertex : vertices_) {
        // Each vertex is transformed before it joins the box, which keeps the box tight under
        // rotation.
        const Point point = transform.apply(vertex);
        bounds = bounds.united({point.x, point.y});
    }
    return bounds;
}

std::vector<Point> Polygon::triangles() const {
    const auto edges = slopedEdges(vertices_);
    const auto limits = bandLimits(edges);
    std::vector<Point> triangles;
    for (std::size_t index = 1; index < limits.size(); ++index)
        fillBand(edges, limits[index - 1], limits[index], triangles);
    return triangles;
}

} // namespace platform
