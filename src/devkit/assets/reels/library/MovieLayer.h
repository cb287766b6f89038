/// One layer of a movie: a display object for each of its keyframes, of which it shows and poses one at a time.
#pragma once

#include "devkit/assets/reels/library/MovieDescription.h"

namespace devkit {

class Library;
class QXMovie;

class MovieLayer {
public:
    /// The description must outlive the layer.
    MovieLayer(const LayerDescription& description, const Library& library);

    void addTo(DisplayObjectContainer& movie) const;
    void drawFrame(int frame);

    /// The current keyframe's display, which carries the layer's name; null when that keyframe is empty.
    DisplayObject* content() const {
        return description_.keyframes[current_].ref ? displays_[current_].get() : nullptr;
    }
    /// The content, when it is a movie.
    QXMovie* nestedMovie() const;

private:
    void switchTo(size_t keyframe);
    Pose poseAt(int frame) const;

    const LayerDescription& description_;
    /// One for each keyframe; neighbours with the same symbol share theirs.
    std::vector<Ref<DisplayObject>> displays_;
    size_t current_ = 0;
    bool isBlank_;
};

} // namespace devkit
