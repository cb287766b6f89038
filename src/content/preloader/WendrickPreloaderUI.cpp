#include "content/preloader/WendrickPreloaderUI.h"

namespace content {

class PreloaderCircle final : public Image, public Animatable {
public:
    explicit PreloaderCircle(Ref<Texture> texture) : Image(std::move(texture)) { setPivot(width() / 2, height() / 2); }

    void setRotate(bool rotate) {
        if (rotate)
            runtime().frameClock().add(refTo(this));
        else
            leaveClock();
    }

    /// By the frame and not by time, so that it does not jump when loading holds a frame up.
    void advanceTime(double) override { setRotation(rotation() + 0.1); }

    void dispose() override {
        leaveClock();
        Image::dispose();
    }
};

void WendrickPreloaderUI::init() {
    UIClip::init();
    setAssets(screen_).setTouchable(false);
    loader_->enqueueOptional(*baseAssetsPath + "assets/preloader/level-loading-bg.jpg");
    loader_->enqueueOptional(*baseAssetsPath + "assets/preloader/level-loading-circle.png");
    loader_->loadQueue({this, &WendrickPreloaderUI::onProgress});
}

void WendrickPreloaderUI::dispose() {
    UIClip::dispose();
    screen_->dispose();
    loader_->dispose();
}

void WendrickPreloaderUI::setShown(bool shown) {
    setVisible(shown);
    if (circle_)
        circle_->setRotate(shown);
}

void WendrickPreloaderUI::onProgress(double share) {
    if (share < 1)
        return;
    // The screen is scaled by its content, so a blank of the design size stands in for a missing background.
    if (const auto background = loader_->texture("level-loading-bg"))
        screen_->addChild(make<Image>(background));
    else
        screen_->addChild(make<Quad>(1920, 1080, 0x000000));

    if (const auto circle = loader_->texture("level-loading-circle")) {
        screen_->addChild(circle_ = make<PreloaderCircle>(circle));
        circle_->setPosition(401, 272);
        circle_->setRotate(visible());
    }
    dispatchMessage(PreloaderUIMessage::ASSETS_LOADED);
}

} // namespace content
