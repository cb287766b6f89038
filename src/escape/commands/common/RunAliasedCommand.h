/// Runs a command that a hint, a walkthrough or the console has named.
#pragma once

#include "escape/commands/AbstractAppCommand.h"

namespace escape {

/// A line may bring a "levelId" of its own, and a run's data take their keys with them when they go. The context's
/// own "levelId" is put back, since the level cannot be saved without it.
class RunAliasedCommand final : public AbstractAppCommand {
public:
    static void run(ICommandMapper& context, Class command, const Value& data) {
        context.executeCommand<RunAliasedCommand>({{"aliasedCommand", command}, {"aliasedData", data.record()}});
    }

    void execute() override {
        const ScopeExit keepLevelId([this] {
            if (levelId.isSet() && !factory->isDisposed())
                factory->mapToValue<std::string>(levelId, "levelId");
        });
        commandMapper->executeCommand(*command, data.value());
    }

private:
    Autowired<IAppFactory> factory{this};
    Autowired<ICommandMapper> commandMapper{this};
    Autowired<std::string> levelId{this, "levelId", Optional};
    Autowired<Class> command{this, "aliasedCommand"};
    Autowired<Record> data{this, "aliasedData"};
};

} // namespace escape
