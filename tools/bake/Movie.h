/// Movies as they were drawn: every position is still in the coordinates of the source file.
#pragma once

#include "Picture.h"

#include <optional>

namespace bake {

inline constexpr int frameRate = 30;

struct Pose {
    double x = 0, y = 0, degrees = 0, scaleX = 1, scaleY = 1, alpha = 1;

    bool operator==(const Pose&) const = default;
    /// Takes the values that the settings name and keeps the others.
    void change(Settings& settings);
};

enum class Ease { out = -1, linear = 0, in = 1, hold };

struct Key {
    int frame = 0;
    Pose pose;
    Ease ease = Ease::linear;
};

std::vector<Key> parseKeys(std::string_view text);

struct Placeholder {
    bool isInput = false;
    std::string name, font, align, value, sample;
    int size = 0;
    uint32_t colour = 0;
    bool bold = false, autoSize = false;
    std::optional<uint32_t> glow;
};

struct Movie;

/// Shows pictures, a nested movie, or a blank that only has an extent.
struct Layer {
    /// Empty for plain art.
    std::string name;
    std::string place;
    std::vector<bool> shown;
    /// One for each frame.
    std::vector<std::shared_ptr<Picture>> pictures;
    std::shared_ptr<Movie> reel;
    Rect blank;
    bool blankTakesTouches = false;
    std::optional<Placeholder> placeholder;
    std::vector<Key> keys;
    std::optional<Point> pivot;
    bool hiddenInPreview = false;

    Rect area() const;
    Point origin() const;
    Pose poseAt(int frame) const;
    bool isShown(int frame) const;
};

struct Movie {
    std::string id;
    std::string place;
    int frames = 1;
    /// Of the first frames, one each.
    std::vector<std::string> labels;
    std::vector<Layer> layers;
    Point origin;

    /// Around the art of all frames, tweens aside.
    Rect area() const;
    Rect solidArea(int frame) const;
};

struct LonePicture {
    std::string id;
    std::shared_ptr<Picture> picture;
    std::optional<Point> pivot;
};

struct Library {
    std::vector<std::shared_ptr<Movie>> movies;
    std::vector<LonePicture> pictures;
};

} // namespace bake
