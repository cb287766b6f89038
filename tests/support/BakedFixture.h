/// Asset sources below tests/, baked for as long as the object lives.
#pragma once

#include "support/Prelude.h"

namespace support {

/// The folder is laid out like assets/; a link named `kit` gives it the game's own kit. Throws on a mistake.
class BakedFixture : public TemporaryFolder {
public:
    explicit BakedFixture(const std::filesystem::path& folderBelowTests);
};

} // namespace support
