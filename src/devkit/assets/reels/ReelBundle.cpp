/*
 * Reads an animation library in the background and makes reels and images from it. Both load calls
 * cancel a read under way, so the latest one counts, and share arrival(), which hands a good
 * archive to adopt() and reports a bad one. Whatever needs the library goes through library(),
 * which throws while there is none.
 */
#include "devkit/assets/reels/ReelBundle.h"

#include "devkit/assets/reels/AnimoReel.h"
#include "devkit/assets/reels/library/Library.h"
#include "platform/FrameLoop.h"
#include "platform/io/Fetcher.h"

namespace devkit {

// Defined here, where Library is a complete type, as the unique_ptr needs that to delete it; the
// header just declares it.
AnimoReelBundle::AnimoReelBundle() = default;
AnimoReelBundle::~AnimoReelBundle() = default;

void AnimoReelBundle::loadBundle(Ref<const Bytes> data, Callback<const std::string&> failed) {
    // The scale is read now, so the job itself does not touch the stage, and the captured Ref
    // keeps the bytes alive until they are read.
    const auto read = [data = std::move(data), scale = runtime().stage().contentScaleFactor()](StopToken) {
        return LibraryArchive::read(*data, scale);
    };
    reading_.cancel();
    reading_ = runtime().tasks().run(Work::Local, read, arrival(std::move(failed)));
}

void AnimoReelBundle::loadBundleFile(const std::string& address, Callback<const std::string&> failed) {
    const auto read = [scale = runtime().stage().contentScaleFactor()](const Bytes& data) {
        return LibraryArchive::read(data, scale);
    };
    // A library that is already loaded stays in use until the new archive arrives.
    reading_.cancel();
    reading_ = runtime().fetcher().fetchAndDecode(address, read, arrival(std::move(failed)));
}

Answer<LibraryArchive> AnimoReelBundle::arrival(Callback<const std::string&> failed) {
    return {this, [this, failed = std::move(failed)](Outcome<LibraryArchive>& archive) {
                if (archive)
                    adopt(std::move(*archive));
                else if (failed)
                    failed(archive.error);
                else
                    throw Error(archive.error);
            }};
}

Ref<ILumoReel> AnimoReelBundle::getNewReel(std::string_view id) const {
    return make<AnimoReel>(library().createMovie(id));
}

Ref<ILumoImage> AnimoReelBundle::getNewImage(std::string_view id) const {
    return make<LumoImage>(library().createImage(id));
}

double AnimoReelBundle::baseScale() const {
    return library().baseScale();
}

void AnimoReelBundle::dispose() {
    // Cancelled first, so that no late archive brings a library back after the reset.
    reading_.cancel();
    library_.reset();
    MessageDispatcher::dispose();
}

void AnimoReelBundle::adopt(LibraryArchive archive) {
    // Must come before the next line, which moves the archive away.
    const double frameRate = *useNativeStageFrameRate ? FrameLoop::frameRate : archive.description.frameRate;
    // The library is in place before the message goes out, so a listener can call getNewReel() at
    // once.
    library_ = std::make_unique<Library>(std::move(archive), frameRate);
    dispatchMessage(ReelBundleMessage::BUNDLE_LOADED);
}

const Library& AnimoReelBundle::library() const {
    // dispose() also empties library_, so isDisposed() tells the two cases apart.
    if (!library_)
        throw Error(isDisposed() ? "Animation library: already disposed" : "Animation library: not loaded yet");
    return *library_;
}

} // namespace devkit
