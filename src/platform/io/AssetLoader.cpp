/*
 * Turns queued addresses into requests, starts them together as one batch and files each result
 * under its name. Decoding is static and works from the request and its bytes, while arrivals
 * change the loader's own maps. Each arrival is counted, and the last one builds the atlases, lets
 * go of the batch and reports completion. A required file that fails drops the batch, which
 * cancels its other loads.
 */
#include "platform/io/AssetLoader.h"

#include "platform/io/PictureForms.h"

#include "platform/Runtime.h"
#include "platform/display/TextureAtlas.h"
#include "platform/io/Fetcher.h"
#include "platform/io/Limits.h"

#include <atomic>

namespace platform {
namespace {

// A missing name gives a default-constructed asset, such as a null reference, and adds no entry to
// the map.
template <class Asset>
Asset named(const std::map<std::string, Asset>& assets, const std::string& name) {
    const auto found = assets.find(name);
    return found == assets.end() ? Asset() : found->second;
}

Value parseJsonFile(ByteView content, const std::string& address) {
    try {
        return parseJson(asFileText(content));
    } catch (const Error& error) {
        // Thrown again with the address, so that the reason given to the caller names the file.
        throw Error("Cannot decode {}: {}", address, error.what());
    }
}

/// Pictures from a server say how large they are; what they say is counted until the picture has been handed over.
std::atomic<std::int64_t> downloadedPixelsInFlight = 0;

std::shared_ptr<void> reserveDownloadedPixels(ByteView content, std::int64_t mostPixels, const std::string& address) {
    // Content whose size cannot be read reserves nothing. A `mostPixels` of 0 sets no limit for
    // the single picture, but the shared limit below still holds.
    const std::int64_t pixels = pixelsOf(content).value_or(0);
    if (mostPixels > 0 && pixels > mostPixels)
        throw Error("Cannot decode {}: {} pixels is more than its place on the screen needs ({})", address, pixels,
                    mostPixels);
    // Adding first and checking the new total makes this one atomic step, so two pictures cannot
    // both claim the last free room. If 90 of 100 are taken and 20 more arrive, the total of 110
    // is refused and the 20 are given back.
    if (downloadedPixelsInFlight.fetch_add(pixels) + pixels > limits::downloadedPicturesInFlight) {
        downloadedPixelsInFlight -= pixels;
        throw Error("Cannot decode {}: too many downloaded pictures are on their way at once", address);
    }
    // The pointer is null, yet a shared_ptr made with a deleter runs it when its last copy goes.
    // That gives the pixels back on every path, including a decode that throws.
    return {nullptr, [pixels](void*) { downloadedPixelsInFlight -= pixels; }};
}

} // namespace

// The alternative held in `content` tells keep() which map the asset belongs in. The reservation
// travels along, so the pixels stay counted for as long as the decoded picture lives here.
struct AssetLoader::Decoded {
    std::variant<Bytes, Value, Bitmap, TextureAtlas::Regions> content;
    std::shared_ptr<void> reservation;
};

/// The loads that are on their way; dropping it abandons them.
struct AssetLoader::Batch final : Object {
    // Runs at a normal end as well, when the jobs have already arrived.
    ~Batch() override { ranges::for_each(loads, &Job::cancel); }

    Callback<double> progress;
    Callback<const std::string&> failed;
    std::vector<Job> loads;
    // Counts optional files that failed too; otherwise the batch would never complete.
    size_t arrivals = 0;
    /// Atlases wait here for the end of the queue, since their pages may arrive after them.
    std::map<std::string, TextureAtlas::Regions> atlasRegions;
};

AssetLoader::Request AssetLoader::requestFor(const std::string& address) {
    static const std::map<std::string, Kind> kinds{{".json", Kind::Json},
                                                   {".png", Kind::Texture},
                                                   {".jpg", Kind::Texture},
                                                   {".jpeg", Kind::Texture},
                                                   {".xml", Kind::Atlas}};
    // A remote address loses its query before the name and kind are read: "art/logo.png?v=2" gives
    // a texture named "logo". The request keeps the full address for fetching. Extensions match in
    // lower case only.
    const std::filesystem::path file = Fetcher::isRemote(address) ? address.substr(0, address.find('?')) : address;
    const auto kind = kinds.find(file.extension());
    return {address, file.stem(), kind == kinds.end() ? Kind::Bytes : kind->second};
}

void AssetLoader::enqueue(const std::string& address) {
    queue.push_back(requestFor(address));
}

void AssetLoader::enqueueOptional(const std::string& address) {
    enqueue(address);
    queue.back().required = false;
}

void AssetLoader::enqueueTexture(const std::string& address, const std::string& name, std::int64_t mostPixels) {
    queue.push_back({address, name, Kind::Texture, true, mostPixels});
}

void AssetLoader::loadQueue(Callback<double> progress, Callback<const std::string&> failed) {
    // A call during a running batch joins it and replaces both callbacks. The reported share can
    // then fall: 3 of 4 is 0.75, but after four more files the next arrival is 4 of 8.
    if (!batch)
        batch = make<Batch>();
    batch->progress = std::move(progress);
    batch->failed = std::move(failed);
    for (const Request& request : std::exchange(queue, {})) {
        batch->loads.push_back(runtime().fetcher().fetchAndDecode(
            request.address, std::bind_front(decode, request),
            {this, [this, request](Outcome<Decoded>& outcome) { arrive(request, outcome); }}));
    }
    // With nothing to load, a posted task stands in as the only load, so completion is still
    // reported through countArrival().
    if (batch->loads.empty())
        batch->loads.push_back(runtime().tasks().post({this, &AssetLoader::countArrival}));
}

AssetLoader::Decoded AssetLoader::decode(const Request& request, Bytes content) {
    switch (request.kind) {
    case Kind::Json: return {parseJsonFile(content, request.address)};
    case Kind::Texture: {
        auto reservation = Fetcher::isRemote(request.address)
                               ? reserveDownloadedPixels(content, request.mostPixels, request.address)
                               : nullptr;
        return {decodeBitmap(content, request.address, ChannelOrder::Bgra), std::move(reservation)};
    }
    case Kind::Atlas: return {TextureAtlas::parseRegions(asText(content), request.address)};
    default: return {std::move(content)};
    }
}

void AssetLoader::arrive(const Request& request, Outcome<Decoded>& outcome) {
    // Only a required file ends the batch here. A failed optional one stores nothing and goes on
    // to be counted.
    if (!outcome && request.required)
        return fail(outcome.error);
    if (outcome)
        keep(request.name, *outcome);
    if (verbose)
        log(outcome ? "Loaded " + request.address : outcome.error);
    countArrival();
}

void AssetLoader::keep(const std::string& name, Decoded& asset) {
    if (auto* raw = std::get_if<Bytes>(&asset.content))
        byteAssets[name] = std::make_shared<const Bytes>(std::move(*raw));
    else if (auto* value = std::get_if<Value>(&asset.content))
        jsonAssets[name] = std::move(*value);
    else if (auto* bitmap = std::get_if<Bitmap>(&asset.content))
        textures[name] = make<Texture>(std::move(*bitmap));
    else
        batch->atlasRegions[name] = std::move(std::get<TextureAtlas::Regions>(asset.content));
}

void AssetLoader::fail(const std::string& reason) {
    // Copied out first, because purgeQueue() destroys the batch that holds it. Purging before the
    // call leaves the loader empty, so the callback may queue and load again.
    const auto failed = batch->failed;
    purgeQueue();
    if (failed == Callback<const std::string&>())
        throw Error(reason);
    failed(reason);
}

void AssetLoader::countArrival() {
    // Three loads report 1/3 and 2/3 here; the third falls through to the end, where exactly 1 is
    // reported.
    if (++batch->arrivals < batch->loads.size())
        return batch->progress(static_cast<double>(batch->arrivals) / static_cast<double>(batch->loads.size()));

    // The batch is detached before the final callback, so a loadQueue() call made from there
    // starts a new one.
    const auto finished = std::exchange(batch, nullptr);
    // All textures of the batch are in place by now, and a page from an earlier batch serves as
    // well. Regions without a texture of their name make no atlas.
    for (auto& [name, regions] : finished->atlasRegions)
        if (const auto page = texture(name))
            atlases[name] = make<TextureAtlas>(page, std::move(regions));
    finished->progress(1);
}

Ref<const Bytes> AssetLoader::bytes(const std::string& name) const {
    return named(byteAssets, name);
}

Value AssetLoader::json(const std::string& name) const {
    return named(jsonAssets, name);
}

Ref<Texture> AssetLoader::texture(const std::string& name) const {
    return named(textures, name);
}

Ref<TextureAtlas> AssetLoader::atlas(const std::string& name) const {
    return named(atlases, name);
}

std::string AssetLoader::text(const std::string& name) const {
    // Checked first, since bytes() would give a null reference that cannot be read as text.
    if (!byteAssets.contains(name))
        throw Error("Asset not loaded: {}", name);
    return std::string(asFileText(*bytes(name)));
}

void AssetLoader::purgeQueue() {
    queue.clear();
    batch = nullptr;
}

void AssetLoader::purge() {
    purgeQueue();
    byteAssets.clear();
    jsonAssets.clear();
    atlases.clear();
    // The map is emptied before the textures are disposed, so a lookup during disposal no longer
    // finds them. The atlases that refer to them are dropped just before.
    for (const auto& [name, picture] : std::exchange(textures, {}))
        picture->dispose();
}

} // namespace platform
