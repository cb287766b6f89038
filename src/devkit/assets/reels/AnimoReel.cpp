/*
 * Plays a movie and wraps its layers. init() sorts the movie's children into reels, images, text
 * fields and inputs, which the lookups then search by name. The calls that start playback end in
 * stopAt(), which puts the reel on the frame clock; from there advanceTime() moves the movie,
 * dispatches a message and, on the last frame, loops or stops.
 */
#include "devkit/assets/reels/AnimoReel.h"

#include "devkit/assets/reels/LumoText.h"

namespace devkit {
namespace {

template <class Parts>
typename Parts::mapped_type partNamed(const Parts& parts, std::string_view name) {
    const auto found = parts.find(name);
    return found == parts.end() ? nullptr : found->second;
}

// The first match wins, and texts are stored topmost first, so of two with one name the upper is
// found. A text without a name matches nothing.
template <class Text>
Ref<Text> textNamed(const std::vector<Ref<Text>>& texts, std::string_view name) {
    const auto found = ranges::find_if(texts, [&](const auto& text) { return text->name() == name; });
    return found == texts.end() ? nullptr : *found;
}

} // namespace

void AnimoReel::init() {
    movie_->stop();
    movie_->labelPassed = {this, [this](const std::string& label) { currentLabel_ = label; }};
    movie_->frameDrawn = {this, &AnimoReel::hidePlaceholders};
    // allChildren() returns a copy, so the loop stays valid when a text wrapper adds its control
    // to this same movie.
    for (const auto& child : allChildren()) {
        if (auto part = wrap(child))
            parts_.push_back(std::move(part));
    }
}

void AnimoReel::dispose() {
    // Leaving the clock or the parent may drop the last outside reference; this one keeps the reel
    // alive until the method ends.
    const auto keepAlive = refTo(this);
    leaveClock();
    reelList_.clear();
    imageList_.clear();
    textFieldList_.clear();
    textInputList_.clear();
    // The list is emptied before the loop, so code that runs during a part's disposal cannot reach
    // half-disposed parts through it. A part may have been disposed earlier by its holder.
    for (const auto& part : std::exchange(parts_, {})) {
        if (!part->isDisposed())
            part->dispose();
    }
    LumoDisplayObject::dispose();
}

void AnimoReel::advanceTime(double seconds) {
    // The movie can be disposed without its reel, which then takes itself off the clock.
    if (movie_->isDisposed())
        return leaveClock();
    movie_->advanceTime(seconds);
    // With 10 frames, frames 0 to 8 report progress and frame 9 reports completion, on every pass
    // of a loop too.
    if (currentFrame() < numFrames() - 1)
        return dispatchMessage(LumoReelMessage::PLAYBACK_PROGRESS);

    dispatchMessage(LumoReelMessage::PLAYBACK_COMPLETE);
    // A listener of the message above may have disposed the reel, so that is checked before it
    // starts again.
    if (loop_ && !isDisposed())
        zelvarPlayFrameNumber(0);
    else
        stop();
}

ILumoReel& AnimoReel::zelvarStopFrameNumber(int frame) {
    movie_->goTo(frame);
    leaveClock();
    return *this;
}

ILumoReel& AnimoReel::zelvarPlayFrameNumber(int frame) {
    movie_->goTo(frame);
    // Passes the kept flag on, because play() without an argument would switch looping on.
    play(loop_);
    return *this;
}

ILumoReel& AnimoReel::zelvarStopFrameLabel(std::string_view label) {
    std::string reached(label); // `label` may be a view of the current label
    zelvarStopFrameNumber(movie_->frameOf(reached));
    // Set after the jump, so the label asked for wins over one that labelPassed may have reported
    // during it.
    currentLabel_ = std::move(reached);
    return *this;
}

ILumoReel& AnimoReel::zelvarPlayFrameLabel(std::string_view label) {
    zelvarStopFrameLabel(label);
    play(loop_);
    return *this;
}

ILumoReel& AnimoReel::setLoop(bool loop) {
    loop_ = loop;
    return *this;
}

void AnimoReel::play(bool loop) {
    loop_ = loop;
    stopAt(numFrames() - 1);
}

void AnimoReel::stop() {
    movie_->stop();
    leaveClock();
}

void AnimoReel::stopAt(int frame) {
    movie_->playTo(frame);
    runtime().frameClock().add(refTo(this));
}

Ref<ILumoReel> AnimoReel::getReelByName(std::string_view name) const {
    return partNamed(reelList_, name);
}

Ref<ILumoImage> AnimoReel::getImageByName(std::string_view name) const {
    return partNamed(imageList_, name);
}

Ref<ILumoTextField> AnimoReel::getTextFieldByName(std::string_view name) const {
    return textNamed(textFieldList_, name);
}

Ref<ILumoTextInput> AnimoReel::getTextInputByName(std::string_view name) const {
    return textNamed(textInputList_, name);
}

// Movies are tested first, so a movie with a text mark in its name is still a reel. Images and
// reels go into maps, where a later child replaces an earlier one: with two images named "bg", the
// lower layer keeps the name. Other kinds of child give null, and init() skips them.
Ref<ILumoDisplayObject> AnimoReel::wrap(const Ref<DisplayObject>& child) {
    const std::string& name = child->name();
    if (const auto movie = cast<QXMovie>(child))
        return reelList_[name] = make<AnimoReel>(movie);
    const auto picture = cast<Image>(child);
    if (!picture)
        return nullptr;
    if (TextSettings::marksField(name))
        return textFieldList_.emplace_back(make<LumoTextField>(picture));
    if (TextSettings::marksInput(name))
        return textInputList_.emplace_back(make<LumoTextInput>(picture));
    return imageList_[name] = make<LumoImage>(picture);
}

// Runs after each drawn frame, so a placeholder that the movie has made visible again does not
// show behind its text.
void AnimoReel::hidePlaceholders() {
    for (const auto& field : textFieldList_)
        field->hideInitialAssets();
    for (const auto& input : textInputList_)
        input->hideInitialAssets();
}

} // namespace devkit
