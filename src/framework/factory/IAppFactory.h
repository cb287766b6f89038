/// The object factory: it creates the program's objects and hands them their dependencies.
#pragma once

#include "framework/common/Disposable.h"

namespace framework {

class MappingConfigDictionary;

/// The side handed to objects that only create.
class IAppFactoryImmutable : public virtual IDisposableImmutable {
public:
    /// The truthy value filed under the type and name, else the next instance of the type's pool, else a new instance,
    /// injected and initialised. An unmapped interface is served by the class of its package that lacks the "I".
    /// A list of constructor arguments is spread; any other truthy value is the only argument.
    virtual Value getInstance(Class type, const Value& constructorArgs = {}, std::string_view name = {},
                              bool ignorePool = false) = 0;
    virtual Value getSingleton(Class type) = 0;
    /// Never makes an instance.
    virtual Value getInstanceFromPool(Class type) = 0;

    virtual bool hasTypeMappingForType(Class type) const = 0;
    virtual bool hasValueMappingForType(Class type, std::string_view name = {}) const = 0;
    virtual bool hasPoolForType(Class type) const = 0;
    virtual int getPoolCapacity(Class type) const = 0;
    virtual int getPoolInstanceCount(Class type) const = 0;

    template <class T>
    Held<T> getInstance(const Value& constructorArgs = {}, std::string_view name = {}) {
        return fromValue<T>(getInstance(classOf<T>, constructorArgs, name));
    }

    template <class T>
    Held<T> getSingleton() {
        return fromValue<T>(getSingleton(classOf<T>));
    }
};

/// A factory shares what it is given and never disposes it. The last mapping of a key wins.
class IAppFactory : public virtual IAppFactoryImmutable, public virtual IDisposable {
public:
    virtual IAppFactory& mapToType(Class type, Class to) = 0;
    virtual IAppFactory& mapToValue(Class type, Value value, std::string_view name = {}) = 0;
    virtual IAppFactory& unmapType(Class type) = 0;
    virtual IAppFactory& unmapValue(Class type, std::string_view name = {}) = 0;
    virtual IAppFactory& appendMappingConfig(const MappingConfigDictionary& config) = 0;

    virtual IAppFactory& registerPool(Class type, unsigned capacity = 5, bool instantiateNow = false,
                                      const Value& constructorArgs = {},
                                      std::string_view isBusyFlagGetterName = {}) = 0;
    virtual IAppFactory& unregisterPool(Class type) = 0;
    virtual IAppFactory& removeSingleton(Class type) = 0;
    virtual IAppFactory& increasePoolCapacity(Class type, int additionalCapacity) = 0;

    virtual IAppFactory& clearPools() = 0;
    virtual IAppFactory& clearMappings() = 0;
    IAppFactory& clear() { return clearPools().clearMappings(); }

    /// Fills every Autowired field anew, then runs postInject().
    virtual Injectable& injectDependencies(Injectable& instance) = 0;

    virtual void setAutoInjectDependencies(bool enabled) = 0;
    /// Adds warnings about remapping and missing mappings to the log.
    virtual void setVerbose(bool enabled) = 0;

    template <class T, std::derived_from<T> To>
    IAppFactory& mapToType() {
        return mapToType(classOf<T>, classOf<To>);
    }

    /// Files one value under each of the types: `mapToValue<IUserModel, IUserModelImmutable>(user)`.
    template <class T, class... Also>
    IAppFactory& mapToValue(const Held<T>& value, std::string_view name = {}) {
        for (const Class type : {classOf<T>, classOf<Also>...})
            mapToValue(type, value, name);
        return *this;
    }

    template <class... Types>
    IAppFactory& unmapValue(std::string_view name = {}) {
        (unmapValue(classOf<Types>, name), ...);
        return *this;
    }
};

} // namespace framework
