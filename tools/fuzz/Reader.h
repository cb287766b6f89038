/// One kind of data that comes from outside the program, and what the game does with it.
#pragma once

#include "escape/Prelude.h"

namespace fuzz {

using namespace escape;

struct Reader {
    std::string_view name;
    /// Sound inputs, made from the baked assets.
    Texts (*seeds)();
    /// Refuses an input by throwing an Error. Any other way out than that or returning is a finding.
    void (*read)(std::string_view input);
};

/// The level, its hints, its scenarios and its snapshots.
std::vector<Reader> levelReaders();
/// The cloud record, the configuration, the text tables and the animation libraries.
std::vector<Reader> gameReaders();

/// The contents of the baked files whose paths match the regular expression, in the order of their paths.
Texts bakedFiles(const char* pattern);

/// For what follows once data has been accepted: there an Error is a finding too.
void mustNotThrow(const std::function<void()>& action);

} // namespace fuzz
