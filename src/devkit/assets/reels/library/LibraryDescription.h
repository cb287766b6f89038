/// What "library.json" says of an animation library: its movies, and where its images lie in the atlases.
#pragma once

#include "devkit/assets/reels/library/MovieDescription.h"

namespace devkit {

/// In the atlas's pixels.
struct AtlasRegion {
    std::string symbol;
    Rectangle rect;
    Point origin;
};

struct AtlasDescription {
    std::string file;
    std::vector<AtlasRegion> textures;

    /// 2 for "atlas0@2x.png"; 1 without such a suffix.
    int scaleFactor() const;
};

/// The atlases of one resolution.
struct TextureGroup {
    int scaleFactor = 1;
    std::vector<AtlasDescription> atlases;
};

struct LibraryDescription {
    /// Throws an error that names the faulty key and the symbol that holds it.
    static LibraryDescription read(const Value& json);

    /// Of the finest group that is no finer than the screen, or else the coarsest.
    std::vector<AtlasDescription> atlasesFor(double contentScaleFactor) const;

    double frameRate = 0;
    /// The scale at which the art was exported.
    double baseScale = 1;
    std::string md5;
    bool isNamespaced = false;
    bool compressedTextures = false;
    std::vector<MovieDescription> movies;
    /// The coarsest first.
    std::vector<TextureGroup> textureGroups;
};

} // namespace devkit
