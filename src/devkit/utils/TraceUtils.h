/// A prefix for log lines that says which class wrote them.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

struct TraceUtils {
    /// "[escape::AlertView]: " under a debugger, otherwise empty; empty too where the compiler cannot name the caller.
    static std::string traceCallerClassName(CallSite caller = CallSite::current());
};

} // namespace devkit
