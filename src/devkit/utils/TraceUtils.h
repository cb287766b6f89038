/// A prefix for log lines that says which class wrote them.
#pragma once

#include "devkit/Prelude.h"

#include <source_location>

namespace devkit {

struct TraceUtils {
    /// "[escape::AlertView]: " under a debugger, otherwise empty.
    static std::string traceCallerClassName(std::source_location caller = std::source_location::current());
};

} // namespace devkit
