#include "escape/models/resources/ResourceLoad.h"

namespace escape {

ResourceLoad::ResourceLoad(Ref<IAppFactory> modelFactory, Ref<AssetLoader> files, std::string archive,
                           Callback<AssetLoader&> mapValues)
    : modelFactory(std::move(modelFactory)),
      archive(std::move(archive)),
      mapValues(std::move(mapValues)),
      files(std::move(files)) {}

void ResourceLoad::dispose() {
    if (bundle)
        std::exchange(bundle, nullptr)->dispose();
    if (files)
        std::exchange(files, nullptr)->purge();
    AbstractModel::dispose();
}

void ResourceLoad::addedToHierarchy() {
    files->loadQueue({this, &ResourceLoad::onProgress}, {this, &ResourceLoad::fail});
}

void ResourceLoad::onProgress(double ratio) {
    if (ratio < 1)
        return;
    bundle = modelFactory->getInstance<IReelBundle>();
    bundle->addMessageListener(ReelBundleMessage::BUNDLE_LOADED, {this, &ResourceLoad::onBundleLoaded});
    bundle->loadBundle(files->bytes(archive), {this, &ResourceLoad::onArchiveFailed});
}

void ResourceLoad::onArchiveFailed(const std::string& reason) {
    fail(formatText("Cannot read {}.zip: {}", archive, reason));
}

void ResourceLoad::onBundleLoaded() {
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
    const auto resources = parent();
    resources->remove(refTo(this), true);
    modelFactory->injectDependencies(*cast<Injectable>(resources));
}

void ResourceLoad::fail(const std::string& reason) {
    const auto resources = parent();
    resources->remove(refTo(this), true);
    resources->bubbleMessage(ResourcesModelMessage::LOAD_FAILED, Record{{"reason", reason}});
}

} // namespace escape
