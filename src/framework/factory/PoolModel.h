/// The reused instances of one class. A singleton is a pool of capacity 1.
#pragma once

#include "framework/factory/IAppFactory.h"

namespace framework {

class PoolModel {
public:
    PoolModel(Class type, int capacity, std::string_view isBusyFlagGetterName);

    /// A new instance while there is room, then the existing ones in turn, passing over the busy. Throws when all are.
    Value get(IAppFactoryImmutable& factory, const Value& constructorArgs);
    Value nextExisting();

    int instanceCount() const { return static_cast<int>(instances.size()); }

    int capacity;

private:
    bool isBusy(const Value& instance) const;

    Class type;
    std::string isBusyFlagGetterName;
    List instances;
    int nextIndex = 0;
};

} // namespace framework
