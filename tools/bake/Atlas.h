/// Packs pictures onto as little texture as will hold them.
#pragma once

#include "Bitmap.h"

namespace bake {

struct Atlas {
    struct Slot {
        size_t page;
        int x, y, width, height;
    };

    std::vector<Bitmap> pages;
    /// One for each picture, in the order given.
    std::vector<Slot> slots;

    explicit Atlas(const std::vector<const Bitmap*>& pictures);
    static bool canHold(const Bitmap& picture);
};

} // namespace bake
