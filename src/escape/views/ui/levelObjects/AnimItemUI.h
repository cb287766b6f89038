/// An animation on the scene: a movie of the level's bundle or a video of its folder, which reports how it plays.
#pragma once

#include "devkit/assets/video/IVideoPlayer.h"
#include "escape/models/levelObjects/anim/AnimItemModel.h"
#include "escape/models/levelObjects/anim/AnimItemViewModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/utils/LevelFolder.h"
#include "escape/views/ui/levelObjects/LevelObjectUI.h"

namespace escape {

/// PLAYBACK_PROGRESS carries a frame. Each one before the last is reported once a run, in order.
LARKMONT_ENUM(AnimItemUIMessage, PLAYBACK_STARTED, PLAYBACK_PROGRESS, PLAYBACK_COMPLETE);

class IAnimItemUI : public virtual ILevelObjectUI {
public:
    virtual const Ref<IAnimItemModelImmutable>& animItemLogicModel() const = 0;
    virtual const Ref<IAnimItemViewModelImmutable>& animItemViewModel() const = 0;
};

class AnimItemUI final : public AbstractLevelObjectUI, public virtual IAnimItemUI {
public:
    AnimItemUI(Ref<IAnimItemViewModelImmutable> placement, Ref<IAnimItemModelImmutable> animation);
    void init() override;
    void dispose() override;

    const Ref<IAnimItemModelImmutable>& animItemLogicModel() const override { return animation; }
    const Ref<IAnimItemViewModelImmutable>& animItemViewModel() const override { return placement; }
    void update() override;

private:
    bool isRunning() const { return !isDisposed() && animation->enabled() && animation->playing(); }

    void prepareMovie();
    void playMovie();
    void reportFramesUpTo(int frame);
    void onMovieEnd();

    bool usesNativePlayer() const;
    void prepareNativePlayer();
    void prepareInlinePlayer();
    void playVideo();
    void onNativeVideoEnd();
    void onInlineVideoStart();
    void onInlineVideoEnd();

    Autowired<IAppFactoryImmutable> uiFactory{this, "uiFactory"};
    Autowired<ISettingsModelImmutable> settings{this};
    Autowired<int> clientWidth{this, "clientWidth"};
    Autowired<int> clientHeight{this, "clientHeight"};
    LevelFolder levelFolder{this};

    const Ref<IAnimItemViewModelImmutable> placement;
    const Ref<IAnimItemModelImmutable> animation;
    int firstUnreportedFrame = 0;
    /// None for a movie.
    Ref<IVideoPlayer> player;
    bool isVideoShowing = false;
};

} // namespace escape
