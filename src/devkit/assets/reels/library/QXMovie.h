/// A movie of an animation library in the display list. It moves only when its reel advances it.
#pragma once

#include "devkit/assets/reels/library/MovieLayer.h"

namespace devkit {

class QXMovie final : public Sprite {
public:
    QXMovie(std::shared_ptr<const MovieDescription> description, double frameRate, const Library& library);

    void init() override;
    void dispose() override;

    const std::string& id() const { return description_->id; }
    int frame() const { return frame_; }
    int numFrames() const { return description_->numFrames; }
    bool hasLabel(std::string_view label) const;
    /// Throws for a missing label.
    int frameOf(std::string_view label) const;

    /// A new movie plays round and round.
    bool isPlaying() const { return playing_; }
    void stop() { playing_ = false; }
    /// Leaves the play state as it is. Throws for a frame that the movie lacks.
    void goTo(int frame);
    /// Plays on to the frame, through the end if need be, and stops there.
    void playTo(int frame);
    void playOnce() { playTo(numFrames() - 1); }
    void advanceTime(double seconds);

    /// The movie has become what a layer of its parent shows.
    void restartInLayer();

    /// Only what the layers show counts.
    Rectangle boundsUnder(const Matrix& transform) const override;

    Callback<const std::string&> labelPassed;
    Callback<> frameDrawn;

private:
    void requireFrame(int frame) const;
    void playOn(double frames);
    void show(int frame);
    void announceLabels(int frame) const;

    const std::shared_ptr<const MovieDescription> description_;
    const double frameRate_;
    std::vector<MovieLayer> layers_;

    int frame_ = -1;
    /// How much of the current frame has been played.
    double fraction_ = 0;
    bool playing_ = true;
    std::optional<int> stopFrame_;
    bool skipsNextStep_ = false;
};

} // namespace devkit
