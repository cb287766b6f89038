/// An animation item: a clip or a video on a view, with actions at its start, at given frames and at its end.
#pragma once

#include "escape/models/common/ActionVo.h"
#include "escape/models/levelObjects/LevelObjectModel.h"

namespace escape {

/// HANDLE_ON_CHANGE_ACTION carries {actionVo}.
LARKMONT_ENUM(AnimItemModelMessage, ENABLED_CHANGED, PLAYING_CHANGED, COMPLETE_CHANGED, UPDATE_VIEWS,
              HANDLE_ON_CHANGE_ACTION);

// The configuration of an animation item, fixed once built. Plain values are read by the
// initializers below from the base's json, while the actions are set by the constructor, because
// reading them takes the API version, which is not kept here.
class AnimItemVo final : public LevelObjectVo {
public:
    using ActionsByFrame = std::map<int, Ref<ActionVo>>;

    AnimItemVo(const Value& record, const std::string& apiVersion);

    const bool loop = json["loop"].truthy();
    const bool lockGame = json["lockGame"].truthy();
    const OptionalText videoId = json["videoId"].optionalText();
    // Fullscreen unless the record says otherwise, whereas loop and lockGame are off unless it
    // turns them on.
    const bool videoFullscreen = json["videoFullscreen"].boolOr(true);

    const Ref<ActionVo> onEnable;
    const Ref<ActionVo> onDisable;
    const Ref<ActionVo> onStart;
    const Ref<ActionVo> onComplete;
    // No value means that the item has no "onProgress"; an empty map means that it has one without
    // frames. hasProgressActions() is true for the second.
    const std::optional<ActionsByFrame> onProgressActions;
};

// The reading side. Values that never change come straight from config(); those that do are
// virtual and answered by the model.
class IAnimItemModelImmutable : public virtual ILevelObjectModelImmutable {
public:
    bool loop() const { return config().loop; }
    bool lockGame() const { return config().lockGame; }
    /// None for a clip of the level's library.
    virtual const OptionalText& videoId() const = 0;
    virtual bool playing() const = 0;
    virtual bool complete() const = 0;
    bool hasProgressActions() const { return config().onProgressActions.has_value(); }
    bool videoFullscreen() const { return config().videoFullscreen; }

protected:
    // Narrows the return type, so that the inline getters above can reach the fields of
    // AnimItemVo.
    const AnimItemVo& config() const override = 0;
};

class IAnimItemModel : public virtual IAnimItemModelImmutable, public virtual ILevelObjectModel {
public:
    // Playing and complete are independent flags: starting does not clear complete, and completing
    // does not stop playing. A caller that wants both changed must make both calls.
    virtual IAnimItemModel& setPlaying(bool value) = 0;
    virtual IAnimItemModel& setComplete(bool value) = 0;
    /// Announces the action of that frame, if any. Throws for an item without progress actions.
    virtual IAnimItemModel& handleProgress(int frame) = 0;
    virtual IAnimItemModel& setVideoId(const OptionalText& name) = 0;
    virtual IAnimItemModel& updateViews() = 0;
};

class AnimItemModel final : public LevelObjectModel, public virtual IAnimItemModel {
public:
    explicit AnimItemModel(Ref<AnimItemVo> vo);

    void init() override;

    const OptionalText& videoId() const override { return video; }
    bool playing() const override { return isPlaying; }
    bool complete() const override { return isComplete; }

    ILevelObjectModel& setEnabled(bool value) override;
    IAnimItemModel& setPlaying(bool value) override;
    IAnimItemModel& setComplete(bool value) override;
    IAnimItemModel& handleProgress(int frame) override;
    IAnimItemModel& setVideoId(const OptionalText& name) override;
    IAnimItemModel& updateViews() override;

    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

private:
    // The constructor takes no record but an AnimItemVo, and that is what this narrower type rests
    // on.
    const AnimItemVo& config() const override { return configAs<AnimItemVo>(); }
    void announce(const Ref<ActionVo>& action);

    // Empty until init(). It is not part of the snapshot, so a name given by setVideoId() has to
    // be set again after a restore.
    OptionalText video;
    bool isPlaying = false;
    bool isComplete = false;
};

} // namespace escape
