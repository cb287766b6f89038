/// An operation to be called later on behalf of an object, without keeping that object alive.
#pragma once

#include "base/Object.h"

#include <type_traits>

namespace base {

/// Written `{this, &Door::opened}` or `{this, [this] { ... }}`. The operation takes all the arguments or none.
///
/// A call holds the owner alive, and does nothing once the owner has gone, so capturing `this` is safe. Two callbacks
/// are equal when they name the same member function of the same object; a lambda equals only its own copies.
template <class... Arguments>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Object> Owner, class Operation>
    Callback(Owner* owner, Operation operation) {
        if constexpr (std::is_member_function_pointer_v<Operation>)
            bindMethod(owner, operation, *owner);
        else
            bind(std::move(operation), owner);
    }

    /// For an operation that depends on no object's life.
    template <class Function>
    static Callback unowned(Function function) {
        Callback callback;
        callback.bind(std::move(function), nullptr);
        return callback;
    }

    void operator()(Arguments... arguments) const {
        const auto held = target; // the operation may overwrite or destroy this callback
        if (!held)
            return;
        const auto owner = held->owner.lock();
        if (!held->isOwned || (owner && !owner->isGone()))
            held->call(std::forward<Arguments>(arguments)...);
    }

    /// False when a call would do nothing: the callback is empty or its owner has gone.
    explicit operator bool() const {
        if (!target || !target->isOwned)
            return target != nullptr;
        const auto owner = target->owner.lock();
        return owner && !owner->isGone();
    }

    bool isOwnedBy(const Object* object) const { return target && target->owner.lock().get() == object; }

    bool operator==(const Callback& other) const {
        return target == other.target || (*this && other && target->isSameAs(*other.target));
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void call(Arguments... arguments) = 0;
        virtual bool isSameAs(const Target&) const { return false; }

        std::weak_ptr<Object> owner;
        bool isOwned = false;
    };

    template <class Function>
    struct FunctionTarget final : Target {
        explicit FunctionTarget(Function function) : function(std::move(function)) {}

        void call([[maybe_unused]] Arguments... arguments) override {
            if constexpr (std::is_invocable_v<Function&, Arguments...>)
                function(std::forward<Arguments>(arguments)...);
            else
                function();
        }

        Function function;
    };

    template <class Receiver, class Method>
    struct MethodTarget final : Target {
        MethodTarget(Receiver& receiver, Method method) : receiver(receiver), method(method) {}

        void call([[maybe_unused]] Arguments... arguments) override {
            if constexpr (std::is_invocable_v<Method, Receiver&, Arguments...>)
                (receiver.*method)(std::forward<Arguments>(arguments)...);
            else
                (receiver.*method)();
        }

        bool isSameAs(const Target& other) const override {
            const auto* same = dynamic_cast<const MethodTarget*>(&other);
            return same && &same->receiver == &receiver && same->method == method;
        }

        Receiver& receiver;
        Method method;
    };

    template <class Function>
    void bind(Function function, const Object* owner) {
        adopt(new FunctionTarget<Function>(std::move(function)), owner);
    }

    /// The receiver is taken as the class that declares the method, whichever subclass's `this` was given.
    template <class Signature, class Receiver>
    void bindMethod(const Object* owner, Signature Receiver::*method, std::type_identity_t<Receiver>& receiver) {
        adopt(new MethodTarget<Receiver, Signature Receiver::*>(receiver, method), owner);
    }

    /// Every target is held as the one base type: a control block for each lambda would slow every build.
    void adopt(Target* created, const Object* owner) {
        target.reset(created);
        target->isOwned = owner != nullptr;
        if (owner)
            target->owner = owner->owningPointer();
    }

    std::shared_ptr<Target> target;
};

} // namespace base
