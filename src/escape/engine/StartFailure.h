/// A start that cannot go on says why and ends the program, rather than leaving an empty screen.
#pragma once

#include "escape/Prelude.h"

namespace escape {

void failStart(std::string_view reason);

/// Whatever the step throws fails the start.
void runStartStep(const std::function<void()>& step);

} // namespace escape
