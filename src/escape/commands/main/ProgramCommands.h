/// Commands that tend the running program rather than the game.
#pragma once

#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/commandsData/CommandDataListVo.h"
#include "platform/display/Stage.h"

namespace escape {

/// Lets alias lines name the commands of the command list.
class RegisterCommandListAliasesCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<CommandDataListVo> commandList{this};
};

class CallGarbageCollector final : public AbstractAppCommand {
public:
    void execute() override;
};

class DebugSetDesktopWindowSizeCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<NativeStage> nativeStage{this, "nativeStage"};
    Autowired<std::string> width{this, "width"};
    Autowired<std::string> height{this, "height"};
};

} // namespace escape
