#include "devkit/utils/TraceUtils.h"

namespace devkit {

std::string TraceUtils::traceCallerClassName(std::source_location caller) {
    if (!runtime().options().debugger)
        return {};
    const std::string_view signature = caller.function_name();
    const auto head = signature.substr(0, signature.find('('));
    const auto function = head.substr(head.rfind(' ') + 1);
    return formatText("[{}]: ", function.substr(0, function.rfind("::")));
}

} // namespace devkit
