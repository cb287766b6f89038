/*
 * Creates objects, fills their injected fields and keeps the ones that are shared. A request is
 * answered by a filed value first, then by a pool, and last by constructing the class that the
 * type is mapped to; an object constructed that way gets its dependencies and then init(). An
 * interface without a mapping is mapped on first use to a class whose name is derived from its
 * own.
 */
#include "framework/factory/AppFactory.h"

#include "base/Error.h"
#include "base/Log.h"
#include "framework/factory/ClassRegistry.h"
#include "framework/factory/MappingConfigDictionary.h"
#include "framework/factory/PoolModel.h"

#include <utility>

namespace framework {
namespace {

// A list gives one argument per element. Any other value is one argument when truthy and none
// otherwise, so a falsy argument has to come inside a list. The span borrows from constructorArgs,
// which must outlive it.
std::span<const Value> spread(const Value& constructorArgs) {
    if (!constructorArgs.isList())
        return {&constructorArgs, constructorArgs.truthy() ? 1u : 0u};
    if (constructorArgs.list().size() > maxConstructorArguments)
        throw Error("getNewInstance supports maximum 10 constructor arguments.");
    return constructorArgs.list();
}

[[noreturn]] void throwCannotInject(const Injectable& instance, const AutowiredField& field) {
    const std::string_view name = field.injectionName;
    throw Error("Cannot inject all required dependencies to '{}'. Instance mapping for '{}{}{}' not found!",
                displayTextOf(instance.ownClass()), qualifiedNameOf(field.type), name.empty() ? "" : "$", name);
}

} // namespace

Value AppFactory::getInstance(Class type, const Value& constructorArgs, std::string_view name, bool ignorePool) {
    requireAlive();
    // A filed value that is falsy does not count here, and the request goes on to the pool or to
    // construction.
    if (const Value& filed = filedValue(type, name); filed.truthy())
        return filed;
    if (!ignorePool && hasPoolForType(type))
        return poolOf(type)->get(*this, constructorArgs);

    Value instance = getNewInstance(type, constructorArgs);
    // The first attempt returns none when it has only mapped the interface; the second then finds
    // that mapping and constructs.
    if (instance.isNull())
        instance = getNewInstance(type, constructorArgs);
    prepare(instance);
    return instance;
}

Value AppFactory::getNewInstance(Class type, const Value& constructorArgs) {
    const auto mapping = typeMapping.find(type);
    if (verbose && mapping == typeMapping.end())
        log(formatText("Warning: type {0} is not mapped to any other type. Creating new instance of {0}",
                       displayTextOf(type)));

    const auto arguments = spread(constructorArgs);
    // The mapping is followed one step only: with A mapped to B and B to C, a request for A
    // constructs B.
    const auto& record = ClassRegistry::instance().recordOf(mapping == typeMapping.end() ? type : mapping->second);
    if (record.construct)
        return record.construct(arguments);
    mapDefaultImplementation(type);
    return {};
}

void AppFactory::mapDefaultImplementation(Class type) {
    // For example, framework::IModel gives framework.Model, which is then looked up in the
    // registry.
    const std::string defaultName = replaceAll(qualifiedNameOf(type), "::I", ".");
    if (verbose)
        log(formatText("Warning: interface {} is not mapped to any class. Trying to find default implementation {}",
                       displayTextOf(type), defaultName));

    const ClassRecord& implementation = ClassRegistry::instance().lookUp(defaultName);
    if (!implementation.construct)
        throw Error("{} has no implementation", displayTextOf(type));
    mapToType(type, implementation.type);
}

void AppFactory::prepare(const Value& instance) {
    // Fields are filled before init(), which may therefore use them. Without automatic injection
    // init() still runs, and a null object skips both steps.
    Object* object = instance.object().get();
    if (auto* injectable = autoInjectDependencies ? dynamic_cast<Injectable*>(object) : nullptr)
        injectDependencies(*injectable);
    if (object)
        object->init();
}

Injectable& AppFactory::injectDependencies(Injectable& instance) {
    requireAlive();
    for (AutowiredField* field = instance.firstField(); field; field = field->nextField()) {
        const Value& filed = filedValue(field->type, field->injectionName);
        // An optional field may go without a value, but a value that does not suit fails for
        // either sort of field. Fields before the failing one stay filled, and postInject() is not
        // reached.
        if ((filed.isNull() && field->need == Need::Required) || !field->assign(filed))
            throwCannotInject(instance, *field);
    }
    instance.postInject();
    return instance;
}

const Value& AppFactory::filedValue(Class type, std::string_view name) const {
    // A lasting empty value, so that a miss can be returned by reference too.
    static const Value none;
    const auto found = instanceMapping.find(KeyView(type, name));
    return found == instanceMapping.end() ? none : found->second;
}

bool AppFactory::hasTypeMappingForType(Class type) const {
    return typeMapping.contains(type);
}

bool AppFactory::hasValueMappingForType(Class type, std::string_view name) const {
    return filedValue(type, name).present();
}

IAppFactory& AppFactory::mapToType(Class type, Class to) {
    requireAlive();
    if (!to)
        throw Error("Cannot map type to null type!");
    if (verbose && hasTypeMappingForType(type))
        log(formatText("Warning: type {} is mapped to type {}. Remapping to {}", displayTextOf(type),
                       displayTextOf(typeMapping[type]), displayTextOf(to)));
    typeMapping[type] = to;
    return *this;
}

IAppFactory& AppFactory::mapToValue(Class type, Value value, std::string_view name) {
    requireAlive();
    if (value.isNull())
        throw Error("Cannot map type to null value!");
    if (verbose && hasValueMappingForType(type, name))
        log(formatText("Warning: type {} is mapped to instance {}. Remapping to {}", displayTextOf(type),
                       filedValue(type, name), value));
    instanceMapping.insert_or_assign(Key(type, name), std::move(value));
    return *this;
}

IAppFactory& AppFactory::unmapType(Class type) {
    typeMapping.erase(type);
    return *this;
}

IAppFactory& AppFactory::unmapValue(Class type, std::string_view name) {
    // Searched first because erasing by a borrowed key needs C++23, while the search does not.
    if (const auto found = instanceMapping.find(KeyView(type, name)); found != instanceMapping.end())
        instanceMapping.erase(found);
    return *this;
}

IAppFactory& AppFactory::appendMappingConfig(const MappingConfigDictionary& config) {
    const ClassRegistry& registry = ClassRegistry::instance();
    for (const auto& [typeName, valueName, dependency] : config.entries()) {
        const Class type = registry.lookUp(typeName).type;
        // A ready value settles the entry, so an implementation or new instance given beside it is
        // ignored.
        if (dependency.value.present()) {
            mapToValue(type, dependency.value, valueName);
            continue;
        }
        if (dependency.implementation) {
            const ClassRecord& implementation = registry.lookUp(*dependency.implementation);
            log(formatText("Mapping '{}' to '{}'", typeName, implementation.displayText()));
            mapToType(type, implementation.type);
        }
        // Comes after the implementation is mapped, so that the new instance is of that class. It
        // is constructed only, without injection or init().
        if (dependency.newInstance)
            mapToValue(type, getNewInstance(type), valueName);
    }
    return *this;
}

// A singleton is kept as a pool of capacity 1. A pool registered earlier keeps its own capacity,
// and a truthy value filed for the type still comes before either.
Value AppFactory::getSingleton(Class type) {
    if (!hasPoolForType(type))
        registerPool(type, 1);
    return getInstance(type);
}

Value AppFactory::getInstanceFromPool(Class type) {
    return poolOf(type)->nextExisting();
}

bool AppFactory::hasPoolForType(Class type) const {
    return pools.contains(type);
}

int AppFactory::getPoolCapacity(Class type) const {
    return poolOf(type)->capacity;
}

int AppFactory::getPoolInstanceCount(Class type) const {
    return poolOf(type)->instanceCount();
}

std::shared_ptr<PoolModel> AppFactory::poolOf(Class type) const {
    const auto found = pools.find(type);
    if (found == pools.end())
        throw Error("Pool {}is not registered! Call registerPool.", displayTextOf(type));
    return found->second;
}

IAppFactory& AppFactory::registerPool(Class type, unsigned capacity, bool instantiateNow, const Value& constructorArgs,
                                      std::string_view isBusyFlagGetterName) {
    requireAlive();
    if (capacity == 0)
        throw Error("Capacity should be > 0!");
    if (hasPoolForType(type)) {
        if (verbose)
            log(formatText("Pool {} already registered! Call unregisterPool before.", displayTextOf(type)));
        // The pool already there stays as it is, and the new capacity and arguments are ignored.
        return *this;
    }

    const auto pool = pools[type] = std::make_shared<PoolModel>(type, capacity, isBusyFlagGetterName);
    for (unsigned made = 0; instantiateNow && made < capacity; ++made)
        pool->get(*this, constructorArgs);
    return *this;
}

IAppFactory& AppFactory::unregisterPool(Class type) {
    pools.erase(type);
    return *this;
}

// A missing pool is no error, only a logged line when verbose.
IAppFactory& AppFactory::removeSingleton(Class type) {
    if (verbose && !hasPoolForType(type))
        log(displayTextOf(type) + " is not registered as singleton!");
    return unregisterPool(type);
}

IAppFactory& AppFactory::increasePoolCapacity(Class type, int additionalCapacity) {
    poolOf(type)->capacity += additionalCapacity;
    return *this;
}

IAppFactory& AppFactory::clearPools() {
    // The table is already empty when the old pools are released, so a destructor that calls the
    // factory meets no half-cleared table.
    std::exchange(pools, {});
    return *this;
}

IAppFactory& AppFactory::clearMappings() {
    typeMapping.clear();
    // Values may own objects whose destructors call back, so they are moved out first as in
    // clearPools(). The class mappings above own nothing and are cleared in place.
    std::exchange(instanceMapping, {});
    return *this;
}

void AppFactory::dispose() {
    const auto keepAlive = refTo(this); // a context's factory is filed in itself
    clear();
    AbstractDisposable::dispose();
}

void AppFactory::requireAlive() const {
    if (isDisposed())
        throw Error("Factory already disposed!");
}

} // namespace framework
