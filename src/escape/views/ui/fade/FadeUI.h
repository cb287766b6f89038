/// The black cover that a fade draws over the whole screen.
#pragma once

#include "devkit/ui/UIClip.h"
#include "escape/Prelude.h"

namespace escape {

/// Each fade ends by sending its `completeMessageType`, if it has one; a fade of no time ends inside the call.
class IFadeUI : public virtual IUIClip {
public:
    virtual void fadeIn(double seconds = 0.3, Enum completeMessageType = {}) = 0;
    /// Always starts from full black.
    virtual void fadeOut(double seconds = 0.2, Enum completeMessageType = {}) = 0;
    /// Hides the cover. A fade that is under way never ends.
    virtual void reset() = 0;
    virtual bool isFadingIn() const = 0;
};

class FadeUI final : public UIClip, public virtual IFadeUI {
public:
    void init() override;
    void dispose() override;

    void fadeIn(double seconds = 0.3, Enum completeMessageType = {}) override;
    void fadeOut(double seconds = 0.2, Enum completeMessageType = {}) override;
    void reset() override;
    bool isFadingIn() const override { return covering_ && tween_->isOnClock(); }

private:
    void fade(bool covering, double seconds, Enum completeMessageType);
    void finish(Enum completeMessageType);

    Autowired<int> clientWidth{this, "clientWidth"};
    Autowired<int> clientHeight{this, "clientHeight"};

    bool covering_ = false;
    Ref<Tween> tween_ = make<Tween>();
};

} // namespace escape
