/*
 * Registers command aliases, reclaims memory on request, and resizes the native window, which on
 * other platforms than desktop is refused with a log line.
 */
#include "escape/commands/main/ProgramCommands.h"

#include "escape/commands/CommandAliases.h"
#include "platform/Memory.h"
#include "platform/Runtime.h"

namespace escape {

void RegisterCommandListAliasesCommand::execute() {
    for (const CommandDataVo& command : commandList->list())
        if (!command.alias.empty())
            CommandAliases::instance().add(command.alias, command.commandClass);
}

void CallGarbageCollector::execute() {
    reclaimMemory();
}

void DebugSetDesktopWindowSizeCommand::execute() {
    if (runtime().options().platform != PlatformKind::Desktop)
        return logcmd("Native window size can be adjusted only on desktop!");
    nativeStage->setWindowSize(leadingInt(*width), leadingInt(*height));
}

} // namespace escape
