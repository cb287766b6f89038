/// A lock of four wheels that are rolled with the finger, and a button that tries them.
#pragma once

#include "content/minigames/Frames.h"
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

namespace content {

/// A wheel shows three neighbouring digits. It follows the finger, and on release steps by one if it went far enough.
class GreenBoxElementUI final : public ButtonUI {
public:
    GreenBoxElementUI(Ref<ILumoReel> reel, Callback<> released)
        : ButtonUI(false), reel(std::move(reel)), released(std::move(released)) {}

    void init() override;

    /// The middle digit.
    int value() const { return reel->reel("center")->reel("digit")->currentFrame(); }

private:
    void touchBegan() override;
    void touchMove(const Touch& touch) override;
    void touchEnded(bool clicked) override;
    void rollTo(double offset);

    const Ref<ILumoReel> reel;
    const Callback<> released;
    Reels windows;
    bool isDragging = false;
};

class GreenBoxLockUI final : public AbstractMiniGameUI {
public:
    void init() override;

private:
    void checkResult();

    Autowired<std::string> correctValue{this, "correctValue"};

    std::vector<Ref<GreenBoxElementUI>> wheels;
    Ref<DisplayObject> openLock;
};

} // namespace content
