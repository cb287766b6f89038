/*
 * Draws movies, bitmaps and text through one cairo pen. A movie's layers are drawn in order, later
 * ones over earlier ones; `drawLayer` sets the pose and passes a nested movie back to `draw`, text
 * to `write` and a picture to the bitmap `draw`. The same `choices` settle whether a name is shown
 * and which frame it stands at, and `shows` must be asked before `frameFor`.
 */
#include "Projector.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

namespace bake {
namespace {

std::string installedFamily(const std::string& font) {
    return font.starts_with("Bebas") ? "Bebas Neue Bold" : font == "Bitter" ? "Roboto Slab" : "Open Sans";
}

void drawLayer(const Projector& projector, const Layer& layer, int frame, int reelTime) {
    cairo_t* pen = projector.pen.get();
    const Pose pose = layer.poseAt(frame);
    // A scale of zero cannot be inverted; cairo would enter an error state and ignore later
    // drawing.
    if (pose.scaleX == 0 || pose.scaleY == 0)
        return;
    const Point origin = layer.origin();
    cairo_save(pen);
    // The steps apply to the art from last to first, so it scales and turns about its origin. With
    // origin 100,50 and scale 2, the point 110,50 goes to 10,0, then 20,0, then 120,50.
    cairo_translate(pen, origin.x + pose.x, origin.y + pose.y);
    cairo_rotate(pen, radians(pose.degrees));
    cairo_scale(pen, pose.scaleX, pose.scaleY);
    cairo_translate(pen, -origin.x, -origin.y);
    if (layer.reel) {
        // The nested movie is drawn into a group first, so that alpha fades it as a whole and its
        // overlapping layers do not show through one another.
        cairo_push_group(pen);
        // Time 25 in a reel of ten frames gives frame 5. The unwrapped time is passed on, so that
        // deeper reels loop by their own lengths.
        const int reelFrame = projector.frameFor(layer.name, *layer.reel, reelTime % layer.reel->frames);
        projector.draw(*layer.reel, reelFrame, reelTime);
        cairo_pop_group_to_source(pen);
        cairo_paint_with_alpha(pen, pose.alpha);
    } else if (layer.placeholder) {
        projector.write(*layer.placeholder, layer.blank);
    } else if (!layer.pictures.empty()) {
        const Picture& picture = *layer.pictures[size_t(frame)];
        projector.draw(picture.bitmap, picture.area, pose.alpha);
    }
    cairo_restore(pen);
}

} // namespace

void Projector::draw(const Movie& movie, int frame, int reelTime) const {
    for (const auto& layer : movie.layers)
        if (layer.isShown(frame) && shows(layer.name, layer.hiddenInPreview))
            drawLayer(*this, layer, frame, reelTime);
}

void Projector::draw(const Bitmap& bitmap, const Rect& area, double alpha) const {
    if (bitmap.empty())
        return;
    cairo_t* cr = pen.get();
    cairo_save(cr);
    cairo_translate(cr, area.x, area.y);
    cairo_scale(cr, area.width / bitmap.width, area.height / bitmap.height);
    // The padding below repeats edge pixels without end, so the clip holds it to the bitmap.
    // Without padding, scaled edges would blend into transparency.
    cairo_rectangle(cr, 0, 0, bitmap.width, bitmap.height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, bitmap.surface().get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void Projector::write(const Placeholder& style, const Rect& box) const {
    cairo_t* cr = pen.get();
    g_autoptr(PangoLayout) layout = pango_cairo_create_layout(cr);
    const auto font = fmt::format("{} {} {}px", installedFamily(style.font), style.bold ? "Bold" : "", style.size);
    g_autoptr(PangoFontDescription) description = pango_font_description_from_string(font.c_str());
    pango_layout_set_font_description(layout, description);
    pango_layout_set_width(layout, pango_units_from_double(box.width));
    pango_layout_set_alignment(layout, style.align == "left"    ? PANGO_ALIGN_LEFT
                                       : style.align == "right" ? PANGO_ALIGN_RIGHT
                                                                : PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, style.sample.c_str(), -1);
    int height = 0;
    // Measured after font, width and text are set, since wrapping changes the height.
    pango_layout_get_pixel_size(layout, nullptr, &height);
    const auto channel = [&](int shift) { return (style.colour >> shift & 255) / 255.0; };
    cairo_set_source_rgb(cr, channel(16), channel(8), channel(0));
    cairo_move_to(cr, box.x, box.centre().y - height / 2.0);
    pango_cairo_show_layout(cr, layout);
    // Drops the current point left by the text, or the outline would begin with a line from there.
    cairo_new_path(cr);
    outline(box.corners());
}

void Projector::outline(const Polygon& polygon) const {
    if (!showsOutlines)
        return;
    cairo_t* cr = pen.get();
    for (const Point point : polygon)
        cairo_line_to(cr, point.x, point.y);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.2, 1, 0.6);
    cairo_stroke(cr);
}

bool Projector::shows(const std::string& name, bool hidden) const {
    const auto choice = choices.find(name);
    return choice == choices.end() ? !hidden : choice->second != "off";
}

// No choice, or `on`, gives `otherwise`. `off` is not a number and would throw here.
int Projector::frameFor(const std::string& name, const Movie& movie, int otherwise) const {
    const auto choice = choices.find(name);
    const int frame = choice == choices.end() || choice->second == "on" ? otherwise : int(number(choice->second));
    if (frame < 0 || frame >= movie.frames)
        throw Mistake(fmt::format("'{}' has no frame {}", name, frame));
    return frame;
}

} // namespace bake
