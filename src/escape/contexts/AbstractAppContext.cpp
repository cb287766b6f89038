/*
 * Gives a context its alert, its optional screens and its teardown. createAlert() has to run
 * before isFromAlert() can recognise the alert's messages, and mapAlertButtons() ties the buttons
 * to their commands. showError() only builds the alert and leaves showing it to ShowAlertCommand.
 */
#include "escape/contexts/AbstractAppContext.h"

#include "escape/commands/common/AlertCommands.h"
#include "escape/models/locale/LocaleModel.h"
#include "escape/views/mediators/MainViewMessages.h"
#include "escape/views/mediators/main/AlertView.h"

namespace escape {

void AbstractAppContext::release() {
    factory->dispose();
    AbstractContext::release();
}

bool AbstractAppContext::addOptionalScreen(Class type) {
    // Declared outside the try, so that the handler can still reach a screen that was created but
    // failed while being added.
    Ref<IView> screen;
    try {
        screen = fromValue<IView>(viewFactory->getInstance(type));
        addView(screen);
        return true;
    } catch (const std::exception& error) {
        loge(formatText("Cannot add {}: {}", type.name(), error.what()));
        // Null when creation itself failed, and then there is nothing to take away.
        if (screen)
            removeView(screen, true);
        return false;
    }
}

void AbstractAppContext::createAlert() {
    alertModel = createModel<IAlertModel>();
    // Shared with the view factory before the alert screen is made by that factory, so the screen
    // can be given this context's model.
    share<IAlertModelImmutable>(alertModel, {viewFactory});
    alertView = addScreen<IAlertView>();
}

void AbstractAppContext::mapAlertButtons() {
    map<AlertOkCommand>(AlertViewMessage::OK);
    map<AlertCancelCommand>(AlertViewMessage::CANCEL);
    map<AlertCloseCommand>(AlertViewMessage::CLOSE);
}

bool AbstractAppContext::isFromAlert(const IMessage& message) const {
    return message.target() == alertModel.get() || message.target() == alertView.get();
}

void AbstractAppContext::showError(const std::string& text, Class okCommand) {
    const AlertVoBuilder alert{.title = interfaceText("alert_common_error_title"),
                               .text = text,
                               .okLabel = interfaceText("alert_common_ok"),
                               .okCommand = okCommand,
                               .closingMeansOk = true};
    executeCommand<ShowAlertCommand>({{"vo", alert.build()}});
}

std::string AbstractAppContext::interfaceText(const std::string& key) const {
    return viewFactory->getInstance<ILocaleModelImmutable>({}, "inGameUILocale")->get(key);
}

} // namespace escape
