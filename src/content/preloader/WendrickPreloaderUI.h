/// The game's loading screen: the Institute in the storm, and a spinning circle.
#pragma once

#include "content/Prelude.h"
#include "escape/views/ui/preloader/PreloaderUI.h"
#include "platform/io/AssetLoader.h"

namespace content {

class PreloaderCircle;

/// It does without whichever picture cannot be loaded: the game must start all the same.
class WendrickPreloaderUI final : public UIClip, public virtual IPreloaderUI {
public:
    void init() override;
    void dispose() override;

    void show() override { setShown(true); }
    void hide() override { setShown(false); }

private:
    void setShown(bool shown);
    void onProgress(double share);

    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};

    const Ref<Sprite> screen_ = make<Sprite>();
    const Ref<AssetLoader> loader_ = make<AssetLoader>();
    Ref<PreloaderCircle> circle_;
};

} // namespace content
