/// The two popups that deal in coins: the offer on which they are spent, and the shop in which they are earned.
#pragma once

#include "devkit/network/NetworkMonitorModel.h"
#include "devkit/timer/Timer.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/user/IUserModel.h"
#include "escape/models/videoLimit/VideoLimitModel.h"
#include "escape/views/ui/AbstractPanelUI.h"

namespace escape {

LARKMONT_ENUM(ShowHintPopupUIMessage, BUY_HINT_CLICKED, BUY_COINS_CLICKED, CLOSE_CLICKED);

class IShowHintPopupUI : public virtual IPanelUI {};

/// Its one button buys the suitable hint, leads to the shop, or counts down to the next free coins.
class ShowHintPopupUI final : public AbstractPanelUI, public virtual IShowHintPopupUI {
public:
    ShowHintPopupUI() : AbstractPanelUI("show_hint", inGameUIBundle, inGameUITexts) {}

    /// Changes nothing while no hint is suitable.
    void update() override;

private:
    struct Offer {
        std::string textKey;
        std::string buttonLabel;
        /// What the button sends. Without one it is disabled.
        Enum action{};
    };

    void initUIComponents() override;
    Ref<LabelUI> bindOptionalLabel(std::string_view layer);
    Offer offerOf(const IHintModelImmutable& hint) const;
    Offer offerOfCoins() const;

    Autowired<IUserModelImmutable> userModel{this};
    Autowired<IHintListModelImmutable> hintListModel{this};
    Autowired<INetworkMonitorModelImmutable> networkMonitorModel{this};

    Ref<LabelUI> text;
    Ref<LabelUI> coins;
    Ref<LabelUI> price;
    Ref<LocalizedButtonUI> actionButton;
    Enum action{};
};

LARKMONT_ENUM(ShopPopupUIMessage, SHOW_VIDEO_CLICKED, CLOSE_CLICKED);

class IShopPopupUI : public virtual IPanelUI {};

/// Offers a rewarded video, or counts down to the next one when the allowance is used up.
class ShopPopupUI final : public AbstractPanelUI, public virtual IShopPopupUI {
public:
    ShopPopupUI() : AbstractPanelUI("shop", inGameUIBundle, inGameUITexts) {}

    void update() override;
    void dispose() override;

private:
    void initUIComponents() override;
    void checkVideoLimit();

    Autowired<IVideoLimitModelImmutable> videoLimitModel{this};
    Autowired<IUserModelImmutable> userModel{this};

    Ref<LabelUI> limitNotice;
    Ref<LabelUI> coins;
    Ref<LocalizedButtonUI> videoButton;
    Ref<DisplayObject> videoIcon;
    const Ref<Timer> countdown = make<Timer>(1000);
};

} // namespace escape
