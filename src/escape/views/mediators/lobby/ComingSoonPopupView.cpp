/*
 * Keeps a popup hidden until a click on a level in the level selector calls for it, and hides it
 * again from its close button.
 */
#include "escape/views/mediators/lobby/ComingSoonPopupView.h"

#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/views/mediators/LobbyViewMessages.h"
#include "escape/views/ui/comingSoon/ComingSoonPopupUI.h"

namespace escape {

void ComingSoonPopupView::initView() {
    LobbyView::initView();
    const auto popup = addUI<IComingSoonPopupUI>();
    popup->addMessageListener(ComingSoonPopupUIMessage::CLOSE_CLICKED, {this, &ComingSoonPopupView::hide});
    addMessageListener(LevelSelectorViewMessage::ITEM_CLICKED, {this, &ComingSoonPopupView::onLevelClicked});
    addMessageListener(LocaleModelMessage::LOCALE_CHANGED, {popup.get(), &IPanelUI::update});
    hide();
}

void ComingSoonPopupView::onLevelClicked(const IMessage& message) {
    // Both conditions are needed to leave the click to the promotion: when the device is offline,
    // the popup appears even with the promotion enabled.
    if (interstitialAdModel->enabled() && networkMonitor->online())
        return;
    if (message.data()["model"].as<ILevelDataModelImmutable>()->underConstruction())
        show();
}

} // namespace escape
