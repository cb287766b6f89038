/// Families of named constants: message types, states and the like.
#pragma once

#include "base/Class.h"

#include <string_view>

/// Declares an `enum class` whose constants know their names and convert to Enum. Use it at namespace scope:
///
///     LARKMONT_ENUM(DoorModelMessage, OPENED, CLOSED);
#define LARKMONT_ENUM(Family, ...)                                                                                     \
    enum class Family;                                                                                                 \
    [[maybe_unused]] inline const ::base::EnumFamily& describeFamily(Family) {                                         \
        static constexpr ::base::EnumFamily family{::base::classOf<Family>, #__VA_ARGS__};                             \
        return family;                                                                                                 \
    }                                                                                                                  \
    enum class Family { __VA_ARGS__ }

namespace base {

struct EnumFamily {
    Class type;
    std::string_view names; ///< separated by commas, as declared
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T constant) {
    describeFamily(constant);
};

/// A constant of any family, or none. Constants of different families differ, whatever their names.
class Enum {
public:
    constexpr Enum() = default;

    template <NamedEnum Family>
    Enum(Family constant) : description(&describeFamily(constant)), index(static_cast<int>(constant)) {}

    std::string_view name() const;
    Class family() const { return description ? description->type : Class(); }

    template <NamedEnum Family>
    bool is() const {
        return family() == classOf<Family>;
    }

    /// Throws when the constant is of another family.
    template <NamedEnum Family>
    Family as() const {
        requireFamily(classOf<Family>);
        return static_cast<Family>(index);
    }

    constexpr explicit operator bool() const { return description != nullptr; }
    constexpr bool operator==(const Enum&) const = default;
    size_t hash() const { return std::hash<const void*>()(description) + static_cast<size_t>(index); }

private:
    void requireFamily(Class wanted) const;

    const EnumFamily* description = nullptr;
    int index = 0;
};

} // namespace base

template <>
struct std::hash<base::Enum> {
    size_t operator()(base::Enum constant) const noexcept { return constant.hash(); }
};
