#include "escape/engine/Factories.h"

#include "framework/factory/AppFactory.h"

namespace escape {

void handOn(const AutowiredField& field, std::initializer_list<Ref<IAppFactory>> factories) {
    if (field.isSet())
        for (const auto& factory : factories)
            factory->mapToValue(field.type, field.value(), field.injectionName);
}

Ref<IContext> createContext(Class type, IAppFactory& contextFactory) {
    const auto ownFactory = make<AppFactory>();
    contextFactory.mapToValue<IAppFactory>(ownFactory);
    try {
        return fromValue<IContext>(contextFactory.getInstance(type));
    } catch (...) {
        ownFactory->dispose(); // it is filed in itself, and there is no context to dispose it
        throw;
    }
}

} // namespace escape
