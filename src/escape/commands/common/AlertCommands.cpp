#include "escape/commands/common/AlertCommands.h"

namespace escape {

void AbstractAlertCommand::forgetAnswers() {
    commandMapper->unmapAll(AlertModelMessage::ALERT_OK).unmapAll(AlertModelMessage::ALERT_CANCEL);
}

void ShowAlertCommand::execute() {
    forgetAnswers();
    bindAnswer(AlertModelMessage::ALERT_OK, vo->okCommand(), vo->okParams());
    bindAnswer(AlertModelMessage::ALERT_CANCEL, vo->cancelCommand(), vo->cancelParams());
    alertModel->show(vo);
}

void ShowAlertCommand::bindAnswer(AlertModelMessage answer, Class command, const Value& data) {
    if (command)
        commandMapper->map(answer, command, data, /*once=*/true);
}

void AlertCloseCommand::execute() {
    // After a real OK the command is no longer mapped, so it cannot run twice.
    if (const auto vo = alertModel->alertVo(); vo && vo->closingMeansOk())
        alertModel->ok();
    forgetAnswers();
    alertModel->hide();
}

} // namespace escape
