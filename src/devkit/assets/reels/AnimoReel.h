/// The reel over a movie of an animation library.
#pragma once

#include "devkit/assets/reels/LumoDisplayObject.h"
#include "devkit/assets/reels/library/QXMovie.h"

namespace devkit {

// Leaves position, length and labels to the movie and keeps for itself the wrappers, the last
// label and the loop flag. init() must have run before the lookups by name can find anything.
class AnimoReel final : public LumoDisplayObject, public virtual ILumoReel {
public:
    explicit AnimoReel(const Ref<QXMovie>& movie) : LumoDisplayObject(movie), movie_(movie) {}

    void init() override;
    void dispose() override;
    void advanceTime(double seconds) override;

    ILumoReel& zelvarStopFrameNumber(int frame) override;
    ILumoReel& zelvarPlayFrameNumber(int frame) override;
    ILumoReel& zelvarStopFrameLabel(std::string_view label) override;
    ILumoReel& zelvarPlayFrameLabel(std::string_view label) override;

    ILumoReel& setLoop(bool loop) override;
    // The argument replaces the kept flag for good: play() after setLoop(false) loops again.
    void play(bool loop = true) override;
    void stop() override;
    void stopAt(int frame) override;
    // The label is turned into a frame number at once and then takes the same path; currentLabel_
    // is not set here.
    void stopAt(std::string_view label) override { stopAt(movie_->frameOf(label)); }
    bool playing() const override { return movie_->isPlaying(); }

    int currentFrame() const override { return movie_->frame(); }
    int numFrames() const override { return movie_->numFrames(); }
    const std::optional<std::string>& currentLabel() const override { return currentLabel_; }
    bool hasLabel(std::string_view label) const override { return movie_->hasLabel(label); }

    const Reels& allReels() const override { return reelList_; }
    Ref<ILumoReel> getReelByName(std::string_view name) const override;
    Ref<ILumoImage> getImageByName(std::string_view name) const override;
    Ref<ILumoTextField> getTextFieldByName(std::string_view name) const override;
    Ref<ILumoTextInput> getTextInputByName(std::string_view name) const override;

    Ref<DisplayObjectContainer> displayObjectContainer() const override { return movie_; }
    const std::string& id() const override { return movie_->id(); }

private:
    Ref<ILumoDisplayObject> wrap(const Ref<DisplayObject>& child);
    void hidePlaceholders();

    // The same object as `assets` in the base, held by its own type so that movie calls need no
    // cast.
    Ref<QXMovie> movie_;
    /// Every wrapper, those whose name a lower layer has taken too.
    std::vector<Ref<ILumoDisplayObject>> parts_;
    Reels reelList_;
    // The transparent std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, Ref<ILumoImage>, std::less<>> imageList_;
    // Lists and not maps, since a text's name is optional and several texts may share one.
    std::vector<Ref<ILumoTextField>> textFieldList_;
    std::vector<Ref<ILumoTextInput>> textInputList_;

    // Empty until labelPassed reports a label or zelvarStopFrameLabel() sets one.
    std::optional<std::string> currentLabel_;
    // Read when the last frame is reached, so setLoop() during playback takes effect at the end of
    // the current pass.
    bool loop_ = false;
};

} // namespace devkit
