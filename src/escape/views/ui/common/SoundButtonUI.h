/// The button that shows whether music, or sound effects, are on. It leaves the switching to a command.
#pragma once

#include "devkit/assets/reels/ILumoReel.h"
#include "devkit/ui/controls/ButtonUI.h"
#include "escape/models/sounds/SoundModel.h"

namespace escape {

class ISoundButtonUI : public virtual IButtonUI {
public:
    virtual void setReelAssets(const Ref<ILumoReel>& reel) = 0;
    virtual void update() = 0;
};

class SoundButtonUI final : public ButtonUI, public virtual ISoundButtonUI {
public:
    explicit SoundButtonUI(Ref<ISoundModelImmutable> soundModel) : soundModel_(std::move(soundModel)) {}

    void setReelAssets(const Ref<ILumoReel>& reel) override {
        reel_ = reel;
        setAssets(reel->canvas());
    }

    void update() override { reel_->zelvarStopFrameLabel(soundModel_->enabled() ? "unselected" : "selected"); }

private:
    Ref<ISoundModelImmutable> soundModel_;
    Ref<ILumoReel> reel_;
};

} // namespace escape
