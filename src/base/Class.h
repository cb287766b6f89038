/// A C++ type as a value that can be stored, compared and handed to a factory.
#pragma once

#include <functional>
#include <string>
#include <typeinfo>

namespace base {

class Class {
public:
    /// No class.
    constexpr Class() = default;
    constexpr explicit Class(const std::type_info& type) : type(&type) {}

    /// The C++ name without its namespaces.
    std::string name() const;

    constexpr explicit operator bool() const { return type != nullptr; }

    /// The program is linked statically, so a type's description has one address.
    constexpr bool operator==(const Class&) const = default;
    size_t hash() const { return std::hash<const void*>()(type); }

private:
    const std::type_info* type = nullptr;
};

template <class T>
inline constexpr Class classOf{typeid(T)};

} // namespace base

template <>
struct std::hash<base::Class> {
    size_t operator()(base::Class type) const noexcept { return type.hash(); }
};
