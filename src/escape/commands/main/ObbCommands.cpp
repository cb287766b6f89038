/*
 * Shows an alert in fixed English, not looked up in a locale; closing it counts as OK, so either
 * way out runs ObbRetryCommand.
 */
#include "escape/commands/main/ObbCommands.h"

#include "escape/commands/common/AlertCommands.h"

namespace escape {

void ShowObbNoPermissionsAlertCommand::execute() {
    const AlertVoBuilder alert{.title = "Error!",
                               .text = "You should allow storage permission, to load additional game files.",
                               .okLabel = "OK",
                               .okCommand = classOf<ObbRetryCommand>,
                               .closingMeansOk = true};
    commandMapper->executeCommand<ShowAlertCommand>({{"vo", alert.build()}});
}

} // namespace escape
