/*
 * Turns a type's mangled name into a readable one without its namespaces.
 */
#include "base/Class.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace base {

std::string Class::name() const {
    if (!type)
        return "null";
    // The demangler allocates its result with malloc, hence std::free; on failure it gives null
    // and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type->name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string full = demangled ? demangled.get() : type->name();
    // Searching back from the first '<' ignores scopes inside template arguments: a::Box<b::Item>
    // gives Box<b::Item>.
    const size_t lastScope = full.rfind("::", full.find('<'));
    return lastScope == full.npos ? full : full.substr(lastScope + 2);
}

} // namespace base
