/// The level's own frame, drawn over the scene and over a mini-game.
#pragma once

#include "escape/Prelude.h"

#include "devkit/assets/reels/ReelBundle.h"
#include "devkit/ui/UIClip.h"

namespace escape {

class IScreenFrameUI : public virtual IUIClip {};

class ScreenFrameUI final : public UIClip, public virtual IScreenFrameUI {
public:
    void init() override {
        UIClip::init();
        setAssets(bundle->getNewReel("screen_frame")->canvas()).setTouchable(false);
    }

private:
    Autowired<IReelBundle> bundle{this, "assetsBundle"};
};

} // namespace escape
