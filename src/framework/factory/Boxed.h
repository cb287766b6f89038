/// Lets a plain structure, such as a point or a rectangle, travel as message data or be filed in a factory.
#pragma once

#include "framework/factory/ValueKinds.h"

namespace framework {

/// `Autowired<Boxed<Rectangle>> constantSize{this, "constantSize"};`
template <class T>
class Boxed final : public Object {
public:
    explicit Boxed(T value) : value(std::move(value)) {}

    const T value;
};

template <class T>
Ref<Boxed<T>> box(T value) {
    return make<Boxed<T>>(std::move(value));
}

} // namespace framework
