/// Opens the hint offer from the hint button, and the coin shop from the offer.
#pragma once

#include "devkit/ads/IAdsModel.h"
#include "escape/views/mediators/CanvasViews.h"
#include "escape/views/ui/hints/CoinPopups.h"

namespace escape {

/// A popup whose one panel is brought up to date whenever it opens and whenever the balance changes.
class AbstractCoinPopupView : public PopupView<GameView> {
public:
    void show() override;

protected:
    Class uiContainerImplementation() const override { return classOf<GameConstantSizeUIContainer>; }
    /// Leaves the popup hidden.
    void setUp(Ref<IPanelUI> addedPanel, Enum opening, Enum closing, std::initializer_list<Enum> refreshing);

    Ref<IPanelUI> panel;
};

class IShowHintPopupView : public virtual IGameView {};

class ShowHintPopupView final : public AbstractCoinPopupView, public virtual IShowHintPopupView {
private:
    void initView() override;
    void hideAndRelay(Enum heard, Enum sent);
};

class IShopPopupView : public virtual IGameView {};

class ShopPopupView final : public AbstractCoinPopupView, public virtual IShopPopupView {
private:
    void initView() override;
    void requestVideo();
    void warn(const std::string& textKey);

    Autowired<ILocaleModelImmutable> localeModel{this, inGameUITexts};
    Autowired<INetworkMonitorModelImmutable> networkMonitor{this};
    Autowired<IAdsModel> adsModel{this, Optional};
};

} // namespace escape
