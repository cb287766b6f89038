/*
 * Runs alias lines in the attached contexts and searches them for models and screens. Contexts are
 * held weakly, so lookups go through context(), which treats an expired or disposed one as absent.
 * An unknown alias or a missing context makes execute() throw, whereas a search that fails returns
 * null.
 */
#include "escape/console/GameConsole.h"

#include "escape/commands/CommandAliases.h"
#include "escape/models/commandsData/CommandDataListVo.h"
#include "escape/models/state/StateModel.h"

namespace escape {
namespace {

std::string contextNameOf(const std::string& alias) {
    const CommandDataListVo commands(ClassRegistry::instance());
    if (const CommandDataVo* command = commands.findByAlias(alias))
        return command->contextType;
    throw Error("Unknown command alias '{}'", alias);
}

/// Does not enter the contexts that are children of this one.
Ref<Object> findBelow(const IHierarchyObjectContainer& container, bool (*matches)(Object&)) {
    for (const auto& child : container.children()) {
        // The child is tested before its contents, so a context that is a child can itself be
        // found although its inside is not searched.
        if (matches(*child))
            return child;
        if (const auto inner = cast<IHierarchyObjectContainer>(child); inner && !cast<IContext>(child))
            if (const auto found = findBelow(*inner, matches))
                return found;
    }
    return nullptr;
}

} // namespace

IAppConsole& GameConsole::attach(const std::string& name, const Ref<IContext>& context) {
    // Attaching under a name already in use replaces the earlier context.
    contexts[name] = std::shared_ptr<IContext>(context);
    return *this;
}

Ref<IContext> GameConsole::context(const std::string& name) const {
    const auto found = contexts.find(name);
    const auto context = found == contexts.end() ? nullptr : found->second.lock();
    // A context can be disposed while something still refers to it, so a successful lock() alone
    // does not make it usable.
    return context && !context->isDisposed() ? context : nullptr;
}

void GameConsole::execute(std::string_view line, const std::string& contextName) const {
    const auto call = AliasLine::parse(line);
    const std::string name = contextName.empty() ? contextNameOf(call.alias) : contextName;
    const auto target = context(name);
    if (!target)
        throw Error("There is no {} context", name);
    call.executeIn(*target);
}

Ref<Object> GameConsole::findObject(const std::string& contextName, bool (*matches)(Object&)) const {
    // Innermost first: a model that both the game and main contexts hold is found in the game's. A
    // given name narrows the search to that context.
    for (const std::string name : {"game", "lobby", "main"})
        if (const auto searched = context(name); searched && (contextName.empty() || contextName == name))
            if (const auto found = findBelow(*searched, matches))
                return found;
    return nullptr;
}

AbstractState GameConsole::mainState() const {
    const auto states = find<IStateModel>("main");
    return states ? states->currentState() : AbstractState();
}

} // namespace escape
