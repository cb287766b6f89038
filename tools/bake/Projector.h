/// Draws painted movies, for previews and for the frames of a video.
#pragma once

#include "Movie.h"

namespace bake {

struct Projector {
    Pen pen;
    /// By layer or object name: a frame number, "on" or "off".
    std::map<std::string, std::string> choices = {};
    bool showsOutlines = false;

    /// Nested movies that no choice poses stand at `reelTime`, looping.
    void draw(const Movie& movie, int frame, int reelTime = 0) const;
    void draw(const Bitmap& bitmap, const Rect& area, double alpha = 1) const;
    void write(const Placeholder& style, const Rect& box) const;
    void outline(const Polygon& polygon) const;

    bool shows(const std::string& name, bool hidden) const;
    int frameFor(const std::string& name, const Movie& movie, int otherwise) const;
};

} // namespace bake
