/// The polymorphic root of the program and the references that hold its objects.
#pragma once

#include "base/Class.h"

#include <concepts>
#include <memory>

namespace base {

[[noreturn]] void throwMissing(Class type);

/// An owning reference that may be empty. Using an empty one throws an error that names the type.
template <class T>
class Ref : public std::shared_ptr<T> {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class From>
    requires std::convertible_to<From*, T*> Ref(std::shared_ptr<From> pointer)
        : std::shared_ptr<T>(std::move(pointer)) {}

    template <class From>
    requires std::convertible_to<From*, T*> Ref(const Ref<From>& other)
        : std::shared_ptr<T>(static_cast<const std::shared_ptr<From>&>(other)) {}

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!this->get())
            throwMissing(classOf<T>);
        return this->get();
    }
};

/// Interfaces inherit from it virtually. Objects are made by make() or by a factory, never on the stack.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The second phase of construction. The constructor only stores its arguments; here the object is owned and
    /// injected, so it may call virtuals, listen and hand itself out. An override calls its base first.
    virtual void init() {}

    /// True once the object must not be called back any more, although references to it remain.
    virtual bool isGone() const { return false; }

    /// The most derived class.
    Class ownClass() const { return Class(typeid(*this)); }

    /// Throws when called from a constructor or destructor.
    std::shared_ptr<Object> owningPointer() const;

protected:
    Object() = default;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    Ref<T> object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    static_cast<Object&>(*object).init();
    return object;
}

/// An owning reference to an object at hand: `const auto keepAlive = refTo(this);`
template <class T>
Ref<T> refTo(T* object) {
    return object ? std::shared_ptr<T>(object->owningPointer(), object) : nullptr;
}

/// The object as a To, or empty when it is none.
template <class To, class From>
Ref<To> cast(const std::shared_ptr<From>& object) {
    return std::dynamic_pointer_cast<To>(object);
}

} // namespace base
