/// Ownership of the handles that C libraries give out.
#pragma once

#include <memory>
#include <type_traits>

namespace platform {

/// Calls a library's release function, whether that takes the handle or the address of the handle.
template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        if constexpr (std::is_invocable_v<decltype(release), T*>)
            release(handle);
        else
            release(&handle);
    }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace platform
