/*
 * Turns a decoded archive into one table of symbols and builds display objects from it on request.
 * The constructor enters the images of the atlases first and the movies after them, so a movie
 * replaces an image of the same id. Every create method looks its symbol up through creatorOf,
 * which throws for an unknown one. Movies get a reference to this library, through which their
 * layers create what they show.
 */
#include "devkit/assets/reels/library/Library.h"

#include "platform/window/Screen.h"

#include "devkit/assets/reels/library/QXMovie.h"

namespace devkit {

Library::Library(LibraryArchive archive, double frameRate)
    : baseScale_(archive.description.baseScale), frameRate_(frameRate) {
    for (LibraryArchive::Atlas& atlas : archive.atlases)
        addAtlas(std::move(atlas));
    for (MovieDescription& description : archive.description.movies) {
        // Shared and constant, so that all instances of a movie use one description, and an
        // instance keeps it alive by itself.
        const auto movie = std::make_shared<const MovieDescription>(std::move(description));
        symbols_[movie->id] = movie;
    }
}

Library::~Library() {
    for (const auto& texture : textures_)
        texture->dispose();
}

Ref<DisplayObject> Library::createDisplayObject(std::string_view id) const {
    if (std::holds_alternative<ImageCreator>(creatorOf(id)))
        return createImage(id);
    return createMovie(id);
}

Ref<QXMovie> Library::createMovie(std::string_view id) const {
    const auto* creator = std::get_if<QXMovieCreator>(&creatorOf(id));
    if (!creator)
        throw Error("Animation library: '{}' is not a movie", id);
    return make<QXMovie>(*creator, frameRate_, *this);
}

Ref<Image> Library::createImage(std::string_view id) const {
    const auto* creator = std::get_if<ImageCreator>(&creatorOf(id));
    if (!creator)
        throw Error("Animation library: '{}' is not an image", id);
    auto image = make<Image>(creator->texture);
    image->setPivot(creator->origin.x, creator->origin.y);
    image->setName(std::string(id));
    return image;
}

void Library::addAtlas(LibraryArchive::Atlas atlas) {
    // Atlas pixels per stage unit. With a file factor of 2 and a base scale of 1, a region 100
    // pixels wide becomes 50 units wide.
    const double scale = atlas.description.scaleFactor() * baseScale_;
    // This has to be a copy of the reference, not an alias into textures_: the loop below appends
    // to that vector, which may move its elements.
    const auto whole = textures_.emplace_back(make<Texture>(std::move(atlas.picture), scale));
    runtime().screen().preload(whole);
    for (const auto& [symbol, rect, origin] : atlas.description.textures) {
        const Rectangle region{rect.x / scale, rect.y / scale, rect.width / scale, rect.height / scale};
        symbols_[symbol] = ImageCreator{textures_.emplace_back(make<Texture>(*whole, region)), origin * (1 / scale)};
    }
}

const Library::Creator& Library::creatorOf(std::string_view id) const {
    const auto found = symbols_.find(id);
    if (found == symbols_.end())
        throw Error("Animation library: there is no symbol '{}'", id);
    return found->second;
}

} // namespace devkit
