/// The base of commands that tell or ask the player something in the lobby's alert.
#pragma once

#include "escape/commands/common/AlertCommands.h"
#include "escape/models/locale/LocaleModel.h"

namespace escape {

class LobbyAlertCommand : public AbstractAppCommand {
protected:
    /// An alert with an OK button, from the keys of its texts.
    AlertVoBuilder alertOf(const std::string& titleKey, const std::string& textKey) const {
        return {.title = texts->get(titleKey), .text = texts->get(textKey), .okLabel = texts->get("alert_common_ok")};
    }

    void show(const Ref<AlertVo>& alert) const { commandMapper->executeCommand<ShowAlertCommand>({{"vo", alert}}); }
    void warn(const std::string& textKey) const { show(alertOf("alert_common_warning_title", textKey).build()); }

    Autowired<ILocaleModel> texts{this};

private:
    Autowired<ICommandMapper> commandMapper{this};
};

} // namespace escape
