/// The background of the scene: it loads all the pictures of a view at once, and shows one of them.
#pragma once

#include "devkit/assets/image/ImageLoader.h"
#include "devkit/assets/reels/ReelBundle.h"
#include "devkit/ui/UIClip.h"
#include "escape/utils/LevelFolder.h"

namespace escape {

/// Ends every request that no later one has replaced, even when a picture of it could not be loaded.
LARKMONT_ENUM(BackgroundUIMessage, BG_LOADED);

class IBackgroundUI : public virtual IUIClip {
public:
    /// An index without a picture hides them all.
    virtual void showBgByIndex(int index) = 0;
    void setBgAssetName(const std::string& name) { setBgAssetNameList({name}, 0); }
    virtual void setBgAssetNameList(const std::vector<std::string>& names, int indexToShow) = 0;
    /// Hides every picture, and gives up a request that is under way.
    virtual void clearBg() = 0;
    bool hasBg() const { return currentBgIndex() >= 0; }
    /// -1 when no picture shows.
    virtual int currentBgIndex() const = 0;
    virtual bool isLoading() const = 0;
};

class BackgroundUI final : public UIClip, public virtual IBackgroundUI {
public:
    void init() override;
    void dispose() override;

    void showBgByIndex(int index) override;
    void setBgAssetNameList(const std::vector<std::string>& names, int indexToShow) override;
    void clearBg() override;
    int currentBgIndex() const override;
    bool isLoading() const override;

private:
    static constexpr size_t IMAGE_LOADER_COUNT = 5;

    enum class Picture { None, Awaited, Arrived };
    struct Slot {
        Ref<IImageLoader> loader;
        Picture picture = Picture::None;
    };

    void settle(Slot& slot, Picture outcome);
    void fitToScene(DisplayObject& picture) const;

    Autowired<IAppFactoryImmutable> uiFactory{this, "uiFactory"};
    Autowired<IReelBundle> bundle{this, "assetsBundle"};
    LevelFolder levelFolder{this};

    std::array<Slot, IMAGE_LOADER_COUNT> slots;
    int wantedIndex = -1;
};

} // namespace escape
