/// The last tile of the level list, which advertises one other game.
#pragma once

#include "devkit/assets/image/ImageLoader.h"
#include "devkit/assets/reels/ReelBundle.h"
#include "escape/models/crossPromo/CrossPromoModel.h"
#include "escape/views/ui/common/LocalizedButtonUI.h"

namespace escape {

/// CLICK carries {redirectURL, gameId}.
LARKMONT_ENUM(CrossPromoBannerUIMessage, CLICK, BANNER_LOADED);

class ICrossPromoBannerUI : public virtual IUIClip {
public:
    /// Writes the caption in the current language.
    virtual void update() = 0;
    virtual ICrossPromoBannerUI& setModel(const Ref<ICrossPromoGameModelImmutable>& game) = 0;
    virtual const Ref<ICrossPromoGameModelImmutable>& model() const = 0;
};

class CrossPromoBannerUI final : public UIClip, public virtual ICrossPromoBannerUI {
public:
    void init() override;
    void dispose() override;

    void update() override { caption_->setLabel(localeModel->get("cross_promo_label")); }
    ICrossPromoBannerUI& setModel(const Ref<ICrossPromoGameModelImmutable>& game) override;
    const Ref<ICrossPromoGameModelImmutable>& model() const override { return game_; }

private:
    void onPictureLoaded();
    void makePictureButton();
    void onClick();

    Autowired<IAppFactoryImmutable> uiFactory{this, "uiFactory"};
    Autowired<IReelBundle> bundle{this, "assetsBundle"};
    Autowired<ILocaleModelImmutable> localeModel{this, "localeModel"};

    Ref<ICrossPromoGameModelImmutable> game_;
    Ref<ILumoReel> movie_;
    Ref<LabelUI> caption_ = make<LabelUI>();
    Ref<IImageLoader> picture_;
    /// None until a picture has arrived.
    Ref<ButtonUI> button_;
};

} // namespace escape
