/// A button over a reel that shows its second frame while pressed.
#pragma once

#include "devkit/assets/reels/ILumoReel.h"
#include "devkit/ui/controls/ButtonUI.h"

namespace devkit {

class ITwoStateButtonUI : public virtual IButtonUI {
public:
    virtual ITwoStateButtonUI& setMovieAssets(Ref<ILumoReel> reel) = 0;
    virtual const Ref<ILumoReel>& movieAssets() const = 0;
};

class TwoStateButtonUI : public ButtonUI, public virtual ITwoStateButtonUI {
public:
    explicit TwoStateButtonUI(bool changeSizeOnTouch = true, bool animateOnTouch = true, double downScale = 1.3)
        : ButtonUI(changeSizeOnTouch, animateOnTouch, downScale) {}

    /// Throws: the button needs a reel.
    IUIClip& setAssets(Ref<DisplayObject> assets) final;

    ITwoStateButtonUI& setMovieAssets(Ref<ILumoReel> reel) override;
    const Ref<ILumoReel>& movieAssets() const final { return reel_; }

protected:
    void touchBegan() override;
    void touchEnded(bool clicked = true) override;

private:
    Ref<ILumoReel> reel_;
};

} // namespace devkit
