/// The allowance of rewarded videos. One video comes back each interval; the refill is worked out from the wall clock
/// whenever the allowance is read, so it goes on while the game is closed.
#pragma once

#include "escape/models/common/AppObjectModel.h"

namespace escape {

LARKMONT_ENUM(VideoLimitModelMessage, VIDEO_CONSUMED);

class IVideoLimitModelImmutable : public virtual IAppObjectModelImmutable {
public:
    virtual int videoCountAvailable() const = 0;
    /// The whole interval while the allowance is full.
    virtual int secondsUntilNextVideoAvailable() const = 0;
};

class IVideoLimitModel : public virtual IAppObjectModel, public virtual IVideoLimitModelImmutable {
public:
    virtual IVideoLimitModel& consumeVideo() = 0;
    /// Fills the allowance.
    virtual void reset() = 0;
};

class VideoLimitModel final : public AbstractAppObjectModelImmutable, public virtual IVideoLimitModel {
public:
    void init() override;
    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

    int videoCountAvailable() const override;
    int secondsUntilNextVideoAvailable() const override;
    IVideoLimitModel& consumeVideo() override;
    void reset() override { available_ = maxVideos_; }

private:
    /// Brings the allowance up to date, and gives the milliseconds until the next video.
    double refill() const;

    Autowired<int> maxVideos_{this, "adsMaxVideos"};
    Autowired<int> refillInterval_{this, "adsRefillInterval"};

    mutable int available_ = 0;
    mutable double refillStart_ = 0;
};

} // namespace escape
