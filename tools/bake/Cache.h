/// Results kept under a digest of all that went into them, in a folder that several builds can share.
#pragma once

#include "Source.h"

#include <functional>

namespace bake {

/// Contents by name.
using Files = std::map<std::string, std::string>;

/// Thirty-two hexadecimal digits.
std::string digest(std::string_view bytes);

class Cache {
public:
    explicit Cache(fs::path folder) : folder(std::move(folder)) {}
    static fs::path defaultFolder();

    Files fetch(std::string_view inputs, const std::function<Files()>& make) const;
    /// Forgets the least recently used results until the rest fit.
    void shrinkTo(uintmax_t bytes) const;

private:
    fs::path folder;
};

} // namespace bake
