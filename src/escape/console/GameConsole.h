/// The way into the running game for scripts and tests: its contexts, and the models and screens inside them.
#pragma once

#include "escape/console/IAppConsole.h"
#include "escape/models/state/States.h"

namespace escape {

/// It keeps no context alive.
class GameConsole final : public AbstractDisposable, public virtual IAppConsole {
public:
    IAppConsole& setMainContext(const Ref<IContext>& context) override { return attach("main", context); }
    IAppConsole& setLobbyContext(const Ref<IContext>& context) override { return attach("lobby", context); }
    IAppConsole& setGameContext(const Ref<IContext>& context) override { return attach("game", context); }

    /// "main", "lobby" or "game"; none while that context does not exist.
    Ref<IContext> context(const std::string& name) const;

    /// Runs an alias line in the named context, or in the one that its command belongs to.
    void execute(std::string_view line, const std::string& contextName = {}) const;

    /// A model or screen at any depth of a context, or none. Without a name, the innermost context that has one.
    template <class T>
    Ref<T> find(const std::string& contextName = {}) const {
        return cast<T>(findObject(contextName, [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }));
    }

    /// None until the lobby is first ready.
    AbstractState mainState() const;

private:
    IAppConsole& attach(const std::string& name, const Ref<IContext>& context);
    Ref<Object> findObject(const std::string& contextName, bool (*matches)(Object&)) const;

    std::map<std::string, std::weak_ptr<IContext>> contexts;
};

} // namespace escape
