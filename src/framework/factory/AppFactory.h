/// The factory's three tables: classes to construct, ready values, and pools.
#pragma once

#include "framework/factory/IAppFactory.h"

#include <unordered_map>

namespace framework {

// A declaration is enough for the shared pointers below, which keep the deleter they were created
// with.
class PoolModel;

class AppFactory final : public AbstractDisposable, public virtual IAppFactory {
public:
    using IAppFactory::getInstance, IAppFactory::getSingleton;
    using IAppFactory::mapToType, IAppFactory::mapToValue, IAppFactory::unmapValue;

    // The name selects among filed values only; pools and construction go by type alone. A filed
    // value is returned without regard to constructorArgs, which otherwise go to the pool or the
    // constructor.
    Value getInstance(Class type, const Value& constructorArgs = {}, std::string_view name = {},
                      bool ignorePool = false) override;
    Value getSingleton(Class type) override;
    Value getInstanceFromPool(Class type) override;

    bool hasTypeMappingForType(Class type) const override;
    bool hasValueMappingForType(Class type, std::string_view name = {}) const override;
    bool hasPoolForType(Class type) const override;
    int getPoolCapacity(Class type) const override;
    int getPoolInstanceCount(Class type) const override;

    IAppFactory& mapToType(Class type, Class to) override;
    IAppFactory& mapToValue(Class type, Value value, std::string_view name = {}) override;
    IAppFactory& unmapType(Class type) override;
    IAppFactory& unmapValue(Class type, std::string_view name = {}) override;
    IAppFactory& appendMappingConfig(const MappingConfigDictionary& config) override;

    // No instance is requested here unless instantiateNow is set, which asks the pool for one as
    // many times as its capacity.
    IAppFactory& registerPool(Class type, unsigned capacity = 5, bool instantiateNow = false,
                              const Value& constructorArgs = {}, std::string_view isBusyFlagGetterName = {}) override;
    IAppFactory& unregisterPool(Class type) override;
    IAppFactory& removeSingleton(Class type) override;
    IAppFactory& increasePoolCapacity(Class type, int additionalCapacity) override;

    IAppFactory& clearPools() override;
    IAppFactory& clearMappings() override;

    Injectable& injectDependencies(Injectable& instance) override;
    void setAutoInjectDependencies(bool enabled) override { autoInjectDependencies = enabled; }
    void setVerbose(bool enabled) override { verbose = enabled; }

    /// Afterwards queries and unmapping are harmless; creating and mapping throw.
    void dispose() override;

private:
    /// Keys are stored with their own name and searched with a borrowed one, so a look-up allocates nothing.
    using Key = std::pair<Class, std::string>;
    using KeyView = std::pair<Class, std::string_view>;

    // Serves as both hash and equality, and each of them needs is_transparent before find()
    // accepts a KeyView.
    struct KeyTraits {
        using is_transparent = void;
        // A stored Key converts to a KeyView first, so both forms hash alike.
        size_t operator()(KeyView key) const { return key.first.hash() ^ std::hash<std::string_view>()(key.second); }
        bool operator()(KeyView left, KeyView right) const { return left == right; }
    };

    /// Construction alone. None when it had to map an interface to its default class first.
    Value getNewInstance(Class type, const Value& constructorArgs = {});
    // Throws when the class found under the derived name cannot be constructed.
    void mapDefaultImplementation(Class type);
    void prepare(const Value& instance);

    // Refers into the table, or to a constant empty value on a miss; erasing the entry ends the
    // reference.
    const Value& filedValue(Class type, std::string_view name) const;
    // Throws when the type has no pool. The shared pointer keeps a pool alive if it is
    // unregistered during a call on it.
    std::shared_ptr<PoolModel> poolOf(Class type) const;
    void requireAlive() const;

    std::unordered_map<Class, Class> typeMapping;
    // One type can have several values, each under its own name.
    std::unordered_map<Key, Value, KeyTraits, KeyTraits> instanceMapping;
    std::unordered_map<Class, std::shared_ptr<PoolModel>> pools;
    // Concerns created objects only; a direct call of injectDependencies() works either way.
    bool autoInjectDependencies = true;
    // Adds lines to the log and changes no result.
    bool verbose = false;
};

} // namespace framework
