/*
 * Loads a bundle and a queue of files side by side, then hands both to the parent resource model.
 * The two may finish in either order, and each end calls handOverWhenDone(), which waits for the
 * other. Success maps the results in the factory and injects the parent; failure sends LOAD_FAILED
 * from the parent. Either way the load removes itself from the parent first.
 */
#include "escape/models/resources/ResourceLoad.h"

namespace escape {

ResourceLoad::ResourceLoad(Ref<IAppFactory> modelFactory, Ref<AssetLoader> files, std::string archive,
                           Callback<AssetLoader&> mapValues)
    : modelFactory(std::move(modelFactory)),
      archive(std::move(archive)),
      mapValues(std::move(mapValues)),
      files(std::move(files)) {}

void ResourceLoad::dispose() {
    // The field is emptied before the call. After handOver() both fields are empty, so disposing
    // the load leaves the delivered bundle and files alone.
    if (bundle)
        std::exchange(bundle, nullptr)->dispose();
    if (files)
        std::exchange(files, nullptr)->purge();
    AbstractModel::dispose();
}

/// The archive's pictures are the longest to decode, so they start beside the other files rather than after them.
void ResourceLoad::addedToHierarchy() {
    bundle = modelFactory->getInstance<IReelBundle>();
    bundle->addMessageListener(ReelBundleMessage::BUNDLE_LOADED, {this, &ResourceLoad::onBundleLoaded});
    bundle->loadBundleFile(archive, {this, &ResourceLoad::onArchiveFailed});
    files->loadQueue({this, &ResourceLoad::onProgress}, {this, &ResourceLoad::fail});
}

void ResourceLoad::onProgress(double ratio) {
    // Only a ratio of exactly 1 counts as done; 0.99 leaves the flag false.
    filesLoaded = ratio == 1;
    handOverWhenDone();
}

void ResourceLoad::onArchiveFailed(const std::string& reason) {
    fail(formatText("Cannot read {}: {}", std::filesystem::path(archive).filename().string(), reason));
}

void ResourceLoad::onBundleLoaded() {
    bundleLoaded = true;
    handOverWhenDone();
}

void ResourceLoad::handOverWhenDone() {
    if (!filesLoaded || !bundleLoaded)
        return;
    // Covers mapValues alone: an exception from the injection in handOver() is not turned into
    // LOAD_FAILED.
    try {
        mapValues(*files);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    handOver();
}

void ResourceLoad::handOver() {
    modelFactory->mapToValue<IReelBundle>(std::exchange(bundle, nullptr), "assetsBundle");
    modelFactory->mapToValue<AssetLoader>(std::exchange(files, nullptr), "assetManager");
    // Fetched before the removal, which ends the tie to the parent.
    const auto resources = parent();
    resources->remove(refTo(this), true);
    // Comes after the mappings, since the injection has to find them.
    modelFactory->injectDependencies(*cast<Injectable>(resources));
}

void ResourceLoad::fail(const std::string& reason) {
    const auto resources = parent();
    resources->remove(refTo(this), true);
    resources->bubbleMessage(ResourcesModelMessage::LOAD_FAILED, Record{{"reason", reason}});
}

} // namespace escape
