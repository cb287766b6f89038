/*
 * Plays a movie by turning elapsed time into whole frames, drawing the frame reached and
 * announcing the labels passed. advanceTime moves this movie first and then the movies its layers
 * show, so a nested one follows its parent's clock. Drawing goes through show(), which skips a
 * frame that is already up.
 */
#include "devkit/assets/reels/library/QXMovie.h"

namespace devkit {

QXMovie::QXMovie(std::shared_ptr<const MovieDescription> description, double frameRate, const Library& library)
    : description_(std::move(description)), frameRate_(frameRate) {
    layers_.reserve(description_->layers.size());
    // The layers keep references into the description, which description_ holds for the movie's
    // lifetime.
    for (const LayerDescription& layer : description_->layers)
        layers_.emplace_back(layer, library);
}

void QXMovie::init() {
    setName(id());
    for (const MovieLayer& layer : layers_)
        layer.addTo(*this);
    // frame_ starts at -1, so this really draws the first frame; no labels are announced.
    show(0);
}

void QXMovie::dispose() {
    layers_.clear();
    Sprite::dispose();
}

bool QXMovie::hasLabel(std::string_view label) const {
    return ranges::count(description_->labels, label, &FrameLabel::name) > 0;
}

int QXMovie::frameOf(std::string_view label) const {
    const auto found = ranges::find(description_->labels, label, &FrameLabel::name);
    if (found == description_->labels.end())
        throw Error("Movie '{}' has no label '{}'", id(), label);
    return found->frame;
}

void QXMovie::goTo(int frame) {
    requireFrame(frame);
    fraction_ = 0;
    show(frame);
    // Announced even if the movie already stood on this frame and show() did nothing.
    announceLabels(frame);
}

void QXMovie::playTo(int frame) {
    requireFrame(frame);
    stopFrame_ = frame;
    // Asked to play to the frame it is on, the movie stops at once rather than going round.
    playing_ = frame != frame_;
}

void QXMovie::advanceTime(double seconds) {
    // The flag is used up even when the movie is stopped. It is set when the parent has just
    // switched to this movie, whose frame 0 would otherwise be passed over in the same step.
    if (std::exchange(skipsNextStep_, false) || !playing_)
        return;
    if (numFrames() > 1)
        playOn(seconds * frameRate_);
    // Reaching the stop frame also holds the nested movies, from this very step on.
    if (!playing_)
        return;
    for (const MovieLayer& layer : layers_) {
        if (QXMovie* nested = layer.nestedMovie())
            nested->advanceTime(seconds);
    }
}

void QXMovie::restartInLayer() {
    goTo(0);
    skipsNextStep_ = true;
}

Rectangle QXMovie::boundsUnder(const Matrix& transform) const {
    std::optional<Rectangle> all;
    for (const MovieLayer& layer : layers_) {
        if (const DisplayObject* content = layer.content(); content && contains(*content)) {
            const Rectangle one = content->boundsUnder(content->transform().then(transform));
            all = all ? all->united(one) : one;
        }
    }
    // With nothing shown, the result is an empty rectangle at the movie's own origin.
    return all.value_or(Rectangle{transform.tx, transform.ty});
}

void QXMovie::requireFrame(int frame) const {
    if (frame < 0 || frame >= numFrames())
        throw Error("Movie '{}' has no frame {}: its frames are 0 to {}", id(), frame, numFrames() - 1);
}

void QXMovie::playOn(double frames) {
    const int count = numFrames();
    // With 0.6 of a frame played and 0.5 more to come, one frame passes and 0.1 is carried over.
    double passed = std::floor(fraction_ + frames + FrameClock::tolerance);
    fraction_ += frames - passed;
    // Frames left to the stop, counted through the end: from 8 to 2 in a movie of 10 it is 4. A
    // long step is cut to that distance and the rest dropped.
    if (const int distance = (stopFrame_.value_or(0) - frame_ + count) % count; stopFrame_ && passed >= distance) {
        passed = distance;
        fraction_ = 0;
        playing_ = false;
    }
    if (!(passed > 0 && std::isfinite(passed)))
        return;

    // Wrapped as a double, since a very long step might not fit an int.
    const int reached = static_cast<int>(std::fmod(frame_ + passed, count));
    show(reached);
    // Goes through the passed frames from oldest to newest: reaching 1 after 3 of 10 frames
    // announces 9, 0 and 1. The cap keeps a step of several rounds from announcing a frame twice.
    for (int back = static_cast<int>(std::min<double>(passed, count)) - 1; back >= 0; --back)
        announceLabels((reached - back + count) % count);
}

void QXMovie::show(int frame) {
    if (std::exchange(frame_, frame) == frame)
        return;
    for (MovieLayer& layer : layers_)
        layer.drawFrame(frame);
    frameDrawn();
}

void QXMovie::announceLabels(int frame) const {
    for (const FrameLabel& label : ranges::equal_range(description_->labels, frame, {}, &FrameLabel::frame))
        labelPassed(label.name);
}

} // namespace devkit
