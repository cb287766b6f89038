/*
 * Cuts the class name for a log prefix out of the compiler's text for the calling function.
 */
#include "devkit/utils/TraceUtils.h"

namespace devkit {

std::string TraceUtils::traceCallerClassName(CallSite caller) {
    const std::string_view signature = caller.function_name();
    if (!runtime().options().debugger || signature.empty())
        return {};
    const auto head = signature.substr(0, signature.find('('));
    // Without a space, rfind gives npos and npos + 1 is 0, so the whole head is kept.
    const auto function = head.substr(head.rfind(' ') + 1);
    return formatText("[{}]: ", function.substr(0, function.rfind("::")));
}

} // namespace devkit
