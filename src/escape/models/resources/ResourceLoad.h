/// A load in progress. It is a child of the resource model that it will fill, so disposing that model abandons it.
#pragma once

#include "devkit/assets/reels/ReelBundle.h"
#include "escape/models/resources/IResourceModels.h"
#include "platform/io/AssetLoader.h"

namespace escape {

class ResourceLoad final : public AbstractModel {
public:
    /// Loads the queued files, and beside them the archive at the address `archive` into a bundle. When both are done
    /// and `mapValues` has filed what else it reads from the files, the parent is injected. Any failure up to there is
    /// sent as LOAD_FAILED.
    ResourceLoad(Ref<IAppFactory> modelFactory, Ref<AssetLoader> files, std::string archive,
                 Callback<AssetLoader&> mapValues);

    void dispose() override;

private:
    void addedToHierarchy() override;
    void onProgress(double ratio);
    void onArchiveFailed(const std::string& reason);
    void onBundleLoaded();
    void handOverWhenDone();
    void handOver();
    void fail(const std::string& reason);

    const Ref<IAppFactory> modelFactory;
    const std::string archive;
    const Callback<AssetLoader&> mapValues;
    Ref<AssetLoader> files;
    Ref<IReelBundle> bundle;
    bool filesLoaded = false;
    bool bundleLoaded = false;
};

} // namespace escape
