/*
 * Switches the texts first, then records in the settings the language they arrived at.
 */
#include "escape/commands/common/SettingsCommands.h"

namespace escape {

void SwitchLocaleCommand::execute() {
    texts->switchLocale();
    settings->setLocaleCode(texts->currentLocaleCode());
}

} // namespace escape
