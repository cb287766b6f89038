/// A loaded animation library: it owns the atlas textures, and makes a fresh display object for any of its symbols.
#pragma once

#include "devkit/assets/reels/library/LibraryArchive.h"

namespace devkit {

class QXMovie;

class Library {
public:
    Library(LibraryArchive archive, double frameRate);
    Library(const Library&) = delete;
    /// Releases the atlases; images that still show them draw nothing.
    ~Library();

    /// Each throws an error that names a symbol which is missing or of the other kind.
    Ref<DisplayObject> createDisplayObject(std::string_view id) const;
    Ref<QXMovie> createMovie(std::string_view id) const;
    Ref<Image> createImage(std::string_view id) const;

    double baseScale() const { return baseScale_; }

private:
    struct ImageCreator {
        Ref<Texture> texture;
        Point origin;
    };
    using QXMovieCreator = std::shared_ptr<const MovieDescription>;
    using Creator = std::variant<ImageCreator, QXMovieCreator>;

    void addAtlas(LibraryArchive::Atlas atlas);
    const Creator& creatorOf(std::string_view id) const;

    double baseScale_;
    double frameRate_;
    std::vector<Ref<Texture>> textures_;
    std::map<std::string, Creator, std::less<>> symbols_;
};

} // namespace devkit
