/// Filing values in the application's factories, through which everything else receives them.
#pragma once

#include "escape/Prelude.h"

namespace escape {

/// `share<IUserModelImmutable>(userModel, {viewFactory, uiFactory});`
template <class T>
void share(const Held<T>& value, std::initializer_list<Ref<IAppFactory>> factories, std::string_view name = {}) {
    for (const auto& factory : factories)
        factory->mapToValue(classOf<T>, value, name);
}

/// Files what was injected into a field, under the field's own type and name. An empty optional field files nothing.
void handOn(const AutowiredField& field, std::initializer_list<Ref<IAppFactory>> factories);

/// For a model that is injected later, once its values have been loaded.
template <class T>
Ref<T> createUninjected(IAppFactory& factory) {
    factory.setAutoInjectDependencies(false);
    const ScopeExit restore([&] { factory.setAutoInjectDependencies(true); });
    return factory.getInstance<T>();
}

/// Creates a context with a new factory of its own.
Ref<IContext> createContext(Class type, IAppFactory& contextFactory);

} // namespace escape
