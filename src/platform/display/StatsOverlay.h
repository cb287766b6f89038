/// A small panel with the frames drawn each second, the draw calls of the last one, and the memory in use.
#pragma once

#include "platform/clock/RealTimer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace platform {

class StatsOverlay final : public Sprite {
public:
    void init() override;
    void dispose() override;

private:
    void refresh();

    Ref<TextField> figures_;
    Ref<RealTimer> timer_;
    long framesAtRefresh_ = 0;
};

} // namespace platform
