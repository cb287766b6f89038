/// Reading the zip archive of an animation library; safe on any thread.
#pragma once

#include "devkit/assets/reels/library/LibraryDescription.h"

namespace devkit {

struct LibraryArchive {
    struct Atlas {
        AtlasDescription description;
        Bitmap picture;
    };

    /// Decodes only the atlases that suit the screen. Throws an error that says what is missing or damaged.
    static LibraryArchive read(ByteView zip, double contentScaleFactor);

    LibraryDescription description;
    std::vector<Atlas> atlases;
};

} // namespace devkit
