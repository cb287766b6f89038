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

    /// Small pages are about a screen each, so that the game can decode them side by side.
    enum class Pages { Few, Small };

    explicit Atlas(const std::vector<const Bitmap*>& pictures, Pages size = Pages::Few);
    static bool canHold(const Bitmap& picture);
};

} // namespace bake
