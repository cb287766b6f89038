/// Areas of plain colour: the rectangle, and the drawing of filled polygons.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/geometry/Polygon.h"

namespace platform {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = 0xFFFFFF) : area_{0, 0, width, height}, color_(color) {}

    Color color() const { return color_; }
    void setColor(Color color);

    Rectangle boundsUnder(const Matrix& transform) const override { return transform.apply(area_); }
    void paint(Painter& painter, const PaintState& state) override { painter.fillRectangle(area_, color_, state); }
    bool fillsItsBounds() const override { return true; }

private:
    Rectangle area_;
    Color color_;
};

/// Takes touches exactly where it is filled.
class Shape : public DisplayObject {
public:
    void clear();
    void drawPolygon(std::vector<Point> vertices, Color color);
    void drawRectangle(const Rectangle& area, Color color);

    Rectangle boundsUnder(const Matrix& transform) const override;
    void paint(Painter& painter, const PaintState& state) override;

protected:
    DisplayObject* contentAt(Point point) override;

private:
    struct Fill {
        Polygon outline;
        Color color;
        /// Made at the first drawing: most shapes are touch zones that nobody sees.
        std::vector<Point> triangles;
    };

    std::vector<Fill> fills_;
};

} // namespace platform
