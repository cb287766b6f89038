/*
 * Works out the allowance on demand from a stored count and a start time. Reading, consuming and
 * restoring all pass through refill first, so no timer is needed.
 */
#include "escape/models/videoLimit/VideoLimitModel.h"

#include "platform/Runtime.h"

namespace escape {

void VideoLimitModel::init() {
    AbstractAppObjectModelImmutable::init();
    // Filling first makes refill see a full allowance and set the period's start to the present.
    reset();
    refill();
}

Value VideoLimitModel::snapshot() const {
    return Record{{"videoCountAvailable", available_}, {"videoStartRefillTimeStamp", refillStart_}};
}

IAppObjectModel& VideoLimitModel::setSnapshot(const Value& record) {
    if (record.present()) {
        const Value& stamp = record["videoStartRefillTimeStamp"];
        // A negative count becomes 0; one above the maximum is cut by the refill below.
        available_ = std::max(0, record["videoCountAvailable"].toInt());
        refillStart_ = stamp.isNumber() ? stamp.toNumber() : 0;
        refill();
    }
    return *this;
}

int VideoLimitModel::videoCountAvailable() const {
    refill();
    return available_;
}

int VideoLimitModel::secondsUntilNextVideoAvailable() const {
    return Value(refill() / 1000).toInt();
}

IVideoLimitModel& VideoLimitModel::consumeVideo() {
    // The read refills first, so a video used from a full allowance starts its period now.
    if (videoCountAvailable() > 0) {
        --available_;
        bubbleMessage(VideoLimitModelMessage::VIDEO_CONSUMED);
    }
    return *this;
}

double VideoLimitModel::refill() const {
    const double now = runtime().environment().wallTime();
    // At least 1, which keeps the division below from dividing by zero.
    const double interval = std::max(1, *refillInterval_);
    const double returned = std::max(0.0, std::floor((now - refillStart_) / interval));

    // A full allowance keeps restarting its period, so the first video used comes back a whole interval later.
    const bool isFull = available_ + returned >= *maxVideos_;
    available_ = isFull ? *maxVideos_ : available_ + static_cast<int>(returned);
    // Moves on by whole intervals only, keeping the part already waited. With an interval of
    // 60,000, 1 video of 5 and 150,000 passed, 2 come back, the start moves by 120,000 and 30,000
    // remain.
    refillStart_ = isFull ? now : refillStart_ + returned * interval;
    return interval - (now - refillStart_);
}

} // namespace escape
