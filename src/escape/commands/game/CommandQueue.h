/// Commands that are all decided against one state of the level, and only then run.
#pragma once

#include "escape/Prelude.h"

namespace escape {

struct QueuedCommand {
    Class type;
    Value data;
};

class CommandQueue {
public:
    void add(Class type, Record data) { commands.push_back({type, std::move(data)}); }

    template <class Command>
    void add(Record data = {}) {
        add(classOf<Command>, std::move(data));
    }

    auto begin() const { return commands.begin(); }
    auto end() const { return commands.end(); }

private:
    std::vector<QueuedCommand> commands;
};

} // namespace escape
