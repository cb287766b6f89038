/*
 * Creates instances through the factory until the capacity is reached, then hands out the stored
 * ones in rotation.
 */
#include "framework/factory/PoolModel.h"

#include "base/Error.h"
#include "framework/factory/ClassRegistry.h"

namespace framework {

PoolModel::PoolModel(Class type, int capacity, std::string_view isBusyFlagGetterName)
    : capacity(capacity), type(type), isBusyFlagGetterName(isBusyFlagGetterName) {}

Value PoolModel::get(IAppFactoryImmutable& factory, const Value& constructorArgs) {
    if (instanceCount() >= capacity)
        return nextExisting();
    // The last argument makes the factory bypass the type's pool, so that the pool's own request
    // is not answered from the pool.
    Value instance = factory.getInstance(type, constructorArgs, {}, true);
    instances.push_back(instance);
    return instance;
}

Value PoolModel::nextExisting() {
    if (instances.empty())
        throw Error("There are no objects in pool for {}!", displayTextOf(type));
    for (int tried = 0; tried < instanceCount(); ++tried) {
        const Value& instance = instances[static_cast<size_t>(nextIndex)];
        // Advances before the busy check, so the next call starts behind the instance returned.
        // With three instances, index 2 is followed by 0.
        if (++nextIndex >= std::min(capacity, instanceCount()))
            nextIndex = 0;
        if (!isBusy(instance))
            return instance;
    }
    throw Error("All objects in pool for {} are busy!", displayTextOf(type));
}

bool PoolModel::isBusy(const Value& instance) const {
    // Without a flag name no instance counts as busy.
    return !isBusyFlagGetterName.empty() && instance.as<IProperties>()->properties()[isBusyFlagGetterName].truthy();
}

} // namespace framework
