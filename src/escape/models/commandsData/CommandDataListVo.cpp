/*
 * Builds the command list once from the class registry, sorting classes into contexts by package
 * prefix, and serves lookups by alias.
 */
#include "escape/models/commandsData/CommandDataListVo.h"

namespace escape {
namespace {

constexpr std::pair<std::string_view, const char*> contextTypeByPackage[] = {
    {"com.quorvane.escape.commands.common", "lobby"},
    {"com.quorvane.escape.commands.lobby", "lobby"},
    {"com.quorvane.escape.commands.main", "main"},
    {"com.quorvane.escape.commands.game", "game"},
};

} // namespace

CommandDataListVo::CommandDataListVo(const ClassRegistry& registry) {
    for (const ClassRecord* record : registry.records())
        for (const auto& [package, contextType] : contextTypeByPackage)
            if (record->package.starts_with(package))
                commands.push_back({contextType, record->name, record->alias, record->description,
                                    record->package + "." + record->name, record->type});
}

const CommandDataVo* CommandDataListVo::findByAlias(std::string_view alias) const {
    const auto found = ranges::find(commands, alias, &CommandDataVo::alias);
    // Commands without an alias store an empty one, so an empty search would find the first of
    // them. The pointer is valid while this list lives.
    return alias.empty() || found == commands.end() ? nullptr : &*found;
}

} // namespace escape
