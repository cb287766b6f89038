/*
 * Fills both popups from the user, hint and video models each time update() runs. The hint popup
 * reduces its state to one Offer, made of a text, a button label and a message, and a click sends
 * whatever message the latest update() stored. The shop popup chooses between a live video button
 * and a countdown, and its timer repeats that choice until a video is available.
 */
#include "escape/views/ui/hints/CoinPopups.h"

#include "devkit/utils/TimeFormatUtils.h"
#include "escape/utils/CoinsFormatUtils.h"

namespace escape {
namespace {

void present(ILocalizedButtonUI& button, const std::string& label, bool enabled) {
    button.setLabel(label);
    button.setEnabled(enabled);
    button.assets()->setAlpha(enabled ? 1 : 0.5);
}

std::string asCountdown(int seconds) {
    return TimeFormatUtils::formatSeconds(seconds, TimeFormatUtils::MMSS);
}

} // namespace

// The hint is checked before the base update, so without one the whole panel keeps its last
// contents.
void ShowHintPopupUI::update() {
    const auto hint = hintListModel->suitableHintImmutable();
    if (!hint)
        return;
    AbstractPanelUI::update();
    if (coins)
        coins->setLabel(CoinsFormatUtils::formatCoins(userModel->coins()));
    if (price)
        price->setLabel(std::to_string(hint->price()));

    // Coins equal to the price are enough: with 50 coins a hint at 50 can be bought, while one at
    // 51 leads to offerOfCoins().
    const bool hasEnoughCoins = userModel->coins() >= hint->price();
    const Offer offer = hasEnoughCoins ? offerOf(*hint) : offerOfCoins();
    text->setLabel(localeModel->get(offer.textKey));
    action = offer.action;
    // An empty action doubles as the disabled state, so an offer that only informs needs no flag
    // of its own.
    present(*actionButton, offer.buttonLabel, static_cast<bool>(action));
}

void ShowHintPopupUI::initUIComponents() {
    bindLabel("titleLabel", "show_hint_title");
    text = bindLabel("textLabel");
    coins = bindOptionalLabel("userCoinsLabel");
    price = bindOptionalLabel("priceLabel");
    bindButton("closeBtn", ShowHintPopupUIMessage::CLOSE_CLICKED)->bindBackKey(BackKeyPriority::popup);
    actionButton = bindTextButton("actionBtn");
    // The listener is added once and reads the member at click time, so it follows each new offer
    // without being bound again.
    actionButton->addMessageListener(UIMessage::CLICK, {this, [this] {
                                                            if (action)
                                                                dispatchMessage(action);
                                                        }});
}

Ref<LabelUI> ShowHintPopupUI::bindOptionalLabel(std::string_view layer) {
    return container()->getReelByName(layer) ? bindLabel(layer) : nullptr;
}

// The order of the tests decides the wording: commands first, then text, and whatever is left is
// worded as a video. Only a video hint is withheld while offline; its offer has no action, which
// greys the button.
ShowHintPopupUI::Offer ShowHintPopupUI::offerOf(const IHintModelImmutable& hint) const {
    const Enum buy = ShowHintPopupUIMessage::BUY_HINT_CLICKED;
    if (hint.isCommands())
        return {"show_hint_positive_skip_text", localeModel->get("show_hint_action_skip_positive"), buy};
    if (hint.isText())
        return {"show_hint_positive_text_text", localeModel->get("show_hint_action_text_positive"), buy};
    const std::string watch = localeModel->get("show_hint_action_video_positive");
    if (hint.isVideo() && !networkMonitorModel->online())
        return {"show_hint_negative_connection_text", watch};
    return {"show_hint_positive_video_text", watch, buy};
}

// A positive interval means that free coins come with time, so the button shows the seconds left
// and stays disabled. With an interval of 0 or less there is nothing to wait for, and the button
// leads to the shop.
ShowHintPopupUI::Offer ShowHintPopupUI::offerOfCoins() const {
    if (userModel->addCoinsInterval() > 0)
        return {"show_hint_negative_text", asCountdown(userModel->timeLeftToAddCoins())};
    return {"show_hint_negative_text", localeModel->get("show_hint_action_negative"),
            ShowHintPopupUIMessage::BUY_COINS_CLICKED};
}

void ShopPopupUI::update() {
    AbstractPanelUI::update();
    coins->setLabel(CoinsFormatUtils::formatCoins(userModel->coins()));
    checkVideoLimit();
}

// The timer calls back into this panel, so it is stopped before the base class takes the panel
// down.
void ShopPopupUI::dispose() {
    countdown->reset();
    AbstractPanelUI::dispose();
}

void ShopPopupUI::initUIComponents() {
    bindLabel("titleLabel", "shop_title");
    limitNotice = bindLabel("textLabel", "shop_ads_limit");
    coins = bindLabel("userCoinsLabel");
    bindButton("closeBtn", ShopPopupUIMessage::CLOSE_CLICKED)->bindBackKey(BackKeyPriority::popup);
    videoButton = bindTextButton("showVideoBtn", ShopPopupUIMessage::SHOW_VIDEO_CLICKED);
    videoIcon = container()->layer("videoIcon");
    countdown->addEventListener(TimerEvent::TIMER, {this, &ShopPopupUI::checkVideoLimit});
}

// Runs from update() and on each tick of the 1000 ms timer. Once a video is available the tick
// itself resets the timer, so the countdown ends without outside help.
void ShopPopupUI::checkVideoLimit() {
    const bool hasVideo = videoLimitModel->videoCountAvailable() > 0;
    limitNotice->setVisible(!hasVideo);
    videoIcon->setVisible(hasVideo);
    if (hasVideo) {
        present(*videoButton, localeModel->get("shop_show_video"), true);
        return countdown->reset();
    }
    present(*videoButton, asCountdown(videoLimitModel->secondsUntilNextVideoAvailable()), false);
    // A tick arrives here with the timer already running; only the first call without a video has
    // to start it.
    if (!countdown->running())
        countdown->start();
}

} // namespace escape
