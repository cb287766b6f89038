/*
 * Prepares a context for the time before its resources arrive: its injected fields are refiled,
 * the alert works, and the outcome of the load goes to resourcesLoaded or loadFailed.
 */
#include "escape/contexts/ModuleContext.h"

#include "devkit/assets/reels/ReelBundle.h"
#include "escape/commands/common/AlertCommands.h"
#include "escape/models/state/StateModel.h"
#include "escape/views/mediators/MainViewMessages.h"

namespace escape {

void ModuleContext::init() {
    AbstractAppContext::init();
    // The fields form a linked list. An empty optional one, such as adsModel when ads are
    // disabled, is passed over by handOn.
    for (const AutowiredField* field = firstField(); field; field = field->nextField())
        handOn(*field, {factory});

    createAlert();
    mapAlertCommands();
    addMessageListener(ResourcesModelMessage::INITIALIZED, {this, &ModuleContext::resourcesLoaded});
    addMessageListener(ResourcesModelMessage::LOAD_FAILED,
                       {this, [this](const IMessage& message) { loadFailed(message.data()["reason"].text()); }});
}

void ModuleContext::mapAlertCommands() {
    mapAlertButtons();
    map<ShowAlertCommand>(NetworkStatusViewMessage::SHOW_DISCONNECTION_MESSAGE);
}

void ModuleContext::shareResources(const IContextResourceModel& resources) {
    share<IReelBundle>(resources.assetsBundle(), {viewFactory, uiFactory}, "assetsBundle");
    share<ILocaleModelImmutable>(resources.localeModel(), {viewFactory, uiFactory}, "localeModel");
    // Filed without a name for the commands, so it does not displace the common texts under
    // "inGameUILocale".
    share<ILocaleModel>(resources.localeModel(), {factory});
}

void ModuleContext::createStateModel(std::string_view nameForScreens) {
    share<IStateModelImmutable>(createModel<IStateModel>(), {viewFactory}, nameForScreens);
}

} // namespace escape
