/// The command list: every command of the program with the context that it belongs to, its alias and its help text.
#pragma once

#include "escape/Prelude.h"

namespace escape {

struct CommandDataVo {
    std::string contextType; ///< "main", "lobby" or "game"; a common command counts as the lobby's
    std::string className;
    std::string alias; ///< empty for a command that no line can name
    std::string description;
    std::string qualifiedName;
    Class commandClass;
};

class CommandDataListVo final : public Object {
public:
    /// Lists the classes registered in the command packages.
    explicit CommandDataListVo(const ClassRegistry& registry);

    const std::vector<CommandDataVo>& list() const { return commands; }

    /// None for an unknown alias.
    const CommandDataVo* findByAlias(std::string_view alias) const;

private:
    std::vector<CommandDataVo> commands;
};

} // namespace escape
