/// The timeline of a movie, as an animation library describes it. Lengths are in stage units.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

/// What a keyframe tweens.
struct Pose {
    Point position;
    Point scale{1, 1};
    Point skew;
    double alpha = 1;
};

struct Keyframe {
    int index = 0;
    int duration = 0;
    /// The symbol that shows; none leaves the layer empty.
    std::optional<std::string> ref;
    Pose pose;
    Point pivot;
    bool visible = true;
    bool tweened = true;
    /// From -1 (ease out) to 1 (ease in).
    double ease = 0;
};

struct LayerDescription {
    std::string name;
    /// At least one, in ascending order.
    std::vector<Keyframe> keyframes;
    bool flipbook = false;

    int numFrames() const { return keyframes.back().index + keyframes.back().duration; }
};

struct FrameLabel {
    int frame;
    std::string name;
};

struct MovieDescription {
    static constexpr auto firstFrameLabel = "@first";
    static constexpr auto lastFrameLabel = "@last";

    std::string id;
    /// The first is the lowest.
    std::vector<LayerDescription> layers;
    int numFrames = 1;
    /// In the order of their frames.
    std::vector<FrameLabel> labels;
};

} // namespace devkit
