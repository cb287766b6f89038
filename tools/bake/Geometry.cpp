#include "Geometry.h"

#include "Source.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

Matrix translation(double x, double y) {
    return {1, 0, 0, 1, x, y};
}

Matrix transformStep(const std::string& name, std::vector<double> v) {
    if (name == "scale" && v.size() == 1)
        v.push_back(v[0]);
    v.resize(6);
    const double angle = radians(v[0]);
    if (name == "translate")
        return translation(v[0], v[1]);
    if (name == "scale")
        return {v[0], 0, 0, v[1], 0, 0};
    if (name == "rotate") {
        const Matrix turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
        return translation(v[1], v[2]) * turn * translation(-v[1], -v[2]);
    }
    if (name == "skewX")
        return {1, 0, std::tan(angle), 1, 0, 0};
    if (name == "skewY")
        return {1, std::tan(angle), 0, 1, 0, 0};
    if (name == "matrix")
        return {v[0], v[1], v[2], v[3], v[4], v[5]};
    throw Mistake("there is no transform '" + name + "'");
}

} // namespace

Point Point::parse(std::string_view text) {
    const auto v = numbers(text);
    if (v.size() != 2)
        throw Mistake("'" + std::string(text) + "' is not a point: X Y");
    return {v[0], v[1]};
}

Rect Rect::parse(std::string_view text) {
    const auto v = numbers(text);
    if (v.size() != 4 || v[2] <= 0 || v[3] <= 0)
        throw Mistake("'" + std::string(text) + "' is not a rectangle: X Y WIDTH HEIGHT");
    return {v[0], v[1], v[2], v[3]};
}

Rect Rect::united(const Rect& other) const {
    if (empty() || other.empty())
        return empty() ? other : *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::cutTo(const Rect& other) const {
    return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(bottom(), other.bottom()));
}

Rect Rect::grown(double sideways, double upAndDown) const {
    return between(x - sideways, y - upAndDown, right() + sideways, bottom() + upAndDown);
}

Rect Rect::whole() const {
    constexpr double slack = 1e-4;
    return between(std::floor(x + slack), std::floor(y + slack), std::ceil(right() - slack),
                   std::ceil(bottom() - slack));
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = (*this)(Point{inner.x, inner.y});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Point Matrix::operator()(Point point) const {
    return {a * point.x + c * point.y + x, b * point.x + d * point.y + y};
}

Rect Matrix::operator()(const Rect& rect) const {
    const Point centre = (*this)(rect.centre());
    return Rect{centre.x, centre.y, 0, 0}.grown((std::abs(a) * rect.width + std::abs(c) * rect.height) / 2,
                                                (std::abs(b) * rect.width + std::abs(d) * rect.height) / 2);
}

Matrix Matrix::parse(std::string_view transform) {
    Matrix matrix;
    for (const auto& step : split(transform, ')')) {
        if (step.empty())
            continue;
        const auto nameAndValues = split(step.substr(step[0] == ','), '(');
        if (nameAndValues.size() != 2)
            throw Mistake("'" + std::string(transform) + "' is not a transform");
        matrix = matrix * transformStep(nameAndValues[0], numbers(nameAndValues[1]));
    }
    return matrix;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace bake
