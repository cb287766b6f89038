/// The classes that factories construct and that configuration and level data name.
#pragma once

#include "framework/factory/ValueKinds.h"

#include <span>
#include <unordered_map>

namespace framework {

inline constexpr size_t maxConstructorArguments = 10;

struct ClassRecord {
    /// Constructs only: no injection, no init().
    using Constructor = Value (*)(std::span<const Value> arguments);

    Class type;
    std::string package;
    std::string name;
    Constructor construct = nullptr; ///< none for an interface
    std::string alias;               ///< the word by which level data names a command, or empty
    std::string description;

    /// "package::Name"
    std::string qualifiedName() const;
    /// "[class Name]"
    std::string displayText() const;
};

namespace construction {

/// Becomes whatever parameter it meets, so that a class's constructor need not be described a second time.
struct Argument {
    const Value& value;

    template <Convertible T>
    operator T() const {
        return fromValue<T>(value);
    }
};

/// None beyond the end.
Argument argumentAt(std::span<const Value> arguments, size_t index);
[[noreturn]] void throwNoConstructor(Class type, size_t argumentCount);

/// Takes the first constructor with room for the arguments; parameters left over receive their zero values.
template <class T, size_t... Index>
Value construct(std::span<const Value> arguments) {
    constexpr size_t count = sizeof...(Index);
    if constexpr (std::is_constructible_v<T, decltype(argumentAt(arguments, Index))...>) {
        if (arguments.size() <= count)
            return Ref<Object>(std::shared_ptr<Object>(static_cast<Object*>(new T(argumentAt(arguments, Index)...))));
    }
    if constexpr (count < maxConstructorArguments)
        return construct<T, Index..., count>(arguments);
    else
        throwNoConstructor(classOf<T>, arguments.size());
}

} // namespace construction

/// Filled by one explicit function a module. Registering a class again changes nothing.
class ClassRegistry {
public:
    class Package {
    public:
        /// Registers classes and interfaces under their C++ names.
        template <class... Types>
        Package& add() {
            (enter(classOf<Types>, constructorOf<Types>(), {}, {}), ...);
            return *this;
        }

        /// Registers a command that level data can name.
        template <class Command>
        Package& add(std::string_view alias, std::string_view description) {
            enter(classOf<Command>, constructorOf<Command>(), alias, description);
            return *this;
        }

    private:
        friend ClassRegistry;

        Package(ClassRegistry& registry, std::string_view path) : registry(registry), path(path) {}

        template <class T>
        static ClassRecord::Constructor constructorOf() {
            if constexpr (std::derived_from<T, Object> && !std::is_abstract_v<T>)
                return &construction::construct<T>;
            else
                return nullptr;
        }

        void enter(Class type, ClassRecord::Constructor construct, std::string_view alias,
                   std::string_view description);

        ClassRegistry& registry;
        std::string path;
    };

    /// The one registry of the process. It starts with the value kinds: String, int, Number and so on.
    static ClassRegistry& instance();

    Package package(std::string_view path) { return {*this, path}; }

    /// By dotted or "::" name. find() answers none for an unknown name, lookUp() throws.
    const ClassRecord* find(std::string_view name) const;
    const ClassRecord& lookUp(std::string_view name) const;

    /// A class that was never registered is described by its C++ name, without package or constructor.
    const ClassRecord& recordOf(Class type);

    /// In the order of registration.
    const std::vector<const ClassRecord*>& records() const { return registered; }

private:
    ClassRegistry();
    void enter(ClassRecord record);

    std::unordered_map<Class, ClassRecord> byType;
    std::unordered_map<std::string, const ClassRecord*> byDottedName;
    std::vector<const ClassRecord*> registered;
};

/// The qualified name and the display text of a class, for messages.
std::string qualifiedNameOf(Class type);
std::string displayTextOf(Class type);

} // namespace framework
