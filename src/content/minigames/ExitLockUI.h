/// Four disks, each with a position and a digit. The second is missing until the player fits it.
#pragma once

#include "content/minigames/Frames.h"
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

namespace content {

class ExitLockUI final : public AbstractMiniGameUI {
public:
    void init() override;
    Record progressSnapshot() const override;
    void updateProgress() override;

private:
    void bindDisk(int number);
    void restoreFrames();
    void step(ILumoReel& reel, const char* soundId);
    void unlockSuccess() override { playSound("toilet_open"); }
    void unlockFail() override;

    Reels disks;
    Reels digits;
    Ref<ILumoReel> indicator;
};

} // namespace content
