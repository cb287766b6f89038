/// Our own full-screen promotion of one other game.
#pragma once

#include "escape/models/interstitialAd/InterstitialAdModel.h"
#include "escape/views/ui/AbstractPanelUI.h"
#include "escape/views/ui/promotion/PromotionPictures.h"

namespace escape {

/// DOWNLOAD_BUTTON_CLICKED carries {redirectURL, gameId}.
LARKMONT_ENUM(InterstitialAdUIMessage, CLOSE_CLICKED, DOWNLOAD_BUTTON_CLICKED);

// Adds nothing to IPanelUI but a type of its own.
class IInterstitialAdUI : public virtual IPanelUI {};

class InterstitialAdUI final : public AbstractPanelUI, public virtual IInterstitialAdUI {
public:
    InterstitialAdUI() : AbstractPanelUI("interstitial_ad") {}

    void update() override;
    void dispose() override;

private:
    void initUIComponents() override;
    void addPicture(const Ref<DisplayObject>& placeholder, const std::string& address);
    void addBadge(const Ref<DisplayObject>& placeholder);

    Autowired<IInterstitialAdModelImmutable> interstitialAdModel{this, "interstitialAdModel"};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};

    // Holds the badge as well as the two plain pictures, so that one loop in dispose() reaches all
    // three.
    RefList<PromotionPicture> pictures_;
    // Also an entry of pictures_, kept here by its own type because StoreBadge::load() takes other
    // arguments than the base's. Null until addBadge() has run, so update() must not come earlier.
    Ref<StoreBadge> badge_;
};

} // namespace escape
