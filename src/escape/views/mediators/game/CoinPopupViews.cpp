/*
 * Joins two popups into one path: the hint button opens the offer, and the offer's coin button
 * closes it and opens the shop. Both hand their panel to setUp(), which wires opening, closing and
 * refreshing the same way. The popups carry out no purchase themselves; the player's choices leave
 * as bubbling messages.
 */
#include "escape/views/mediators/game/CoinPopupViews.h"

#include "escape/models/alert/AlertVo.h"
#include "escape/views/mediators/GameViewMessages.h"

namespace escape {

void AbstractCoinPopupView::show() {
    panel->update();
    PopupView::show();
}

void AbstractCoinPopupView::setUp(Ref<IPanelUI> addedPanel, Enum opening, Enum closing,
                                  std::initializer_list<Enum> refreshing) {
    panel = std::move(addedPanel);
    updateUIContainer();
    addMessageListener(opening, {this, &AbstractCoinPopupView::show});
    panel->addMessageListener(closing, {this, &AbstractCoinPopupView::hide});
    addMessageListener(UserModelMessage::COINS_CHANGED, {panel.get(), &IPanelUI::update});
    for (const Enum message : refreshing)
        addMessageListener(message, {panel.get(), &IPanelUI::update});
    // This also bubbles HIDDEN with no SHOWN before it. GameMaskView copes, as it merely erases a
    // reason it does not hold.
    hide();
}

void ShowHintPopupView::initView() {
    AbstractCoinPopupView::initView();
    setUp(addUI<IShowHintPopupUI>(), GameUserInterfaceViewMessage::HINT_CLICKED, ShowHintPopupUIMessage::CLOSE_CLICKED,
          {UserModelMessage::ADD_COINS_TIME_UPDATED, NetworkMonitorModelMessage::ONLINE,
           NetworkMonitorModelMessage::OFFLINE});
    hideAndRelay(ShowHintPopupUIMessage::BUY_HINT_CLICKED, ShowHintPopupViewMessage::BUY_HINT_CLICKED);
    hideAndRelay(ShowHintPopupUIMessage::BUY_COINS_CLICKED, ShowHintPopupViewMessage::BUY_COINS_CLICKED);
}

void ShowHintPopupView::hideAndRelay(Enum heard, Enum sent) {
    // Registered ahead of the relay, so that with listeners called in order this popup is closed
    // before the message opens the next one.
    panel->addMessageListener(heard, {this, &ShowHintPopupView::hide});
    relay(panel, heard, sent);
}

void ShopPopupView::initView() {
    AbstractCoinPopupView::initView();
    setUp(addUI<IShopPopupUI>(), ShowHintPopupViewMessage::BUY_COINS_CLICKED, ShopPopupUIMessage::CLOSE_CLICKED,
          {VideoLimitModelMessage::VIDEO_CONSUMED});
    panel->addMessageListener(ShopPopupUIMessage::SHOW_VIDEO_CLICKED, {this, &ShopPopupView::requestVideo});
}

void ShopPopupView::requestVideo() {
    // The network is asked first: offline and without an ads model, the player reads the internet
    // warning. The ads model is optional and may be absent. In all three cases the shop closes
    // afterwards.
    if (!networkMonitor->online())
        warn("alert_video_ad_no_internet_text");
    else if (!adsModel)
        warn("alert_video_ad_not_available_text");
    else
        bubbleMessage(ShopPopupViewMessage::SHOW_VIDEO_CLICKED);
    hide();
}

void ShopPopupView::warn(const std::string& textKey) {
    const AlertVoBuilder warning{.title = localeModel->get("alert_common_warning_title"),
                                 .text = localeModel->get(textKey),
                                 .okLabel = localeModel->get("alert_common_ok")};
    bubbleMessage(ShopPopupViewMessage::SHOW_ALERT, Record{{"vo", warning.build()}});
}

} // namespace escape
