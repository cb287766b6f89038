/*
 * Builds the display objects of a layer up front and then, for a given frame, picks the keyframe,
 * switches to its display and poses it. All displays stay children of the movie, and visibility
 * alone decides which one is seen. current_ links the methods: switchTo sets it, and poseAt and
 * content() read it.
 */
#include "devkit/assets/reels/library/MovieLayer.h"

#include "devkit/assets/reels/library/Library.h"
#include "devkit/assets/reels/library/QXMovie.h"

namespace devkit {
namespace {

// Blends the straight ratio with a quadratic curve by the strength of the ease. Halfway with an
// ease of -0.5, the curve gives 0.75 and the result is 0.625.
double eased(double ratio, double ease) {
    const double curve = ease < 0 ? 1 - (1 - ratio) * (1 - ratio) : ratio * ratio;
    return std::lerp(ratio, curve, std::abs(ease));
}

Pose between(const Pose& from, const Pose& to, double ratio) {
    const auto mix = [ratio](Point a, Point b) { return a + (b - a) * ratio; };
    return {mix(from.position, to.position), mix(from.scale, to.scale), mix(from.skew, to.skew),
            std::lerp(from.alpha, to.alpha, ratio)};
}

void strike(DisplayObject& display, const Pose& pose) {
    display.setPosition(pose.position.x, pose.position.y);
    display.setScaleX(pose.scale.x);
    display.setScaleY(pose.scale.y);
    display.setSkewX(pose.skew.x);
    display.setSkewY(pose.skew.y);
    display.setAlpha(pose.alpha);
}

} // namespace

MovieLayer::MovieLayer(const LayerDescription& description, const Library& library)
    : description_(description),
      isBlank_(!description.flipbook &&
               ranges::none_of(description.keyframes, [](const Keyframe& key) { return key.ref.has_value(); })) {
    const Keyframe* previous = nullptr;
    for (const Keyframe& keyframe : description.keyframes) {
        // Sharing lets a nested movie play on across neighbouring keyframes instead of starting
        // again. Only direct neighbours share: A, B, A makes two displays of A.
        if (previous && previous->ref == keyframe.ref)
            displays_.push_back(displays_.back());
        else
            displays_.push_back(keyframe.ref ? library.createDisplayObject(*keyframe.ref) : make<Sprite>());
        displays_.back()->setVisible(displays_.back() == displays_.front());
        previous = &keyframe;
    }
    displays_.front()->setName(description.name);
}

void MovieLayer::addTo(DisplayObjectContainer& movie) const {
    for (const auto& display : displays_)
        movie.addChild(display);
}

void MovieLayer::drawFrame(int frame) {
    if (isBlank_)
        return;
    // A layer shorter than its movie vanishes after its own end. The next frame within its range
    // sets the visibility again below.
    if (frame >= description_.numFrames())
        return displays_[current_]->setVisible(false);

    const auto& keyframes = description_.keyframes;
    // Counts the keyframes that have begun. With indices 0, 10 and 20, frame 12 gives 2, so
    // keyframe 1 is current. Before the first keyframe the count is 0 and the first one is used,
    // untweened.
    const auto begun = ranges::upper_bound(keyframes, frame, {}, &Keyframe::index) - keyframes.begin();
    switchTo(begun > 0 ? static_cast<size_t>(begun - 1) : 0);

    const Keyframe& keyframe = keyframes[current_];
    DisplayObject& display = *displays_[current_];
    strike(display, poseAt(frame));
    display.setPivot(keyframe.pivot.x, keyframe.pivot.y);
    display.setVisible(keyframe.visible);
}

QXMovie* MovieLayer::nestedMovie() const {
    return dynamic_cast<QXMovie*>(content());
}

void MovieLayer::switchTo(size_t keyframe) {
    // current_ must change before nestedMovie() is asked below, since that looks at the current
    // keyframe.
    DisplayObject& shown = *displays_[std::exchange(current_, keyframe)];
    DisplayObject& next = *displays_[current_];
    if (&shown == &next)
        return;
    // The name moves along with the content, so that only the display now in use bears the layer's
    // name.
    shown.setName({});
    shown.setVisible(false);
    next.setName(description_.name);
    if (QXMovie* movie = nestedMovie())
        movie->restartInLayer();
}

Pose MovieLayer::poseAt(int frame) const {
    const auto& keyframes = description_.keyframes;
    const Keyframe& keyframe = keyframes[current_];
    // The last keyframe has nothing to tween towards, and a duration of 0 would divide by zero
    // below.
    if (current_ + 1 == keyframes.size() || frame <= keyframe.index || !keyframe.tweened || keyframe.duration == 0)
        return keyframe.pose;
    // For index 10 and duration 5, frame 12 gives 0.4 before easing.
    const double ratio = static_cast<double>(frame - keyframe.index) / keyframe.duration;
    return between(keyframe.pose, keyframes[current_ + 1].pose, eased(ratio, keyframe.ease));
}

} // namespace devkit
