/*
 * Keeps the changing side of an animation item: whether it is enabled, playing or complete, and
 * which video it shows. The constructor of the record reads the configured actions, and init()
 * copies the configured video id into the model. After that the setters pass each new flag through
 * change(), and announce() is the one route by which a configured action leaves the model.
 * snapshot() and setSnapshot() carry the two playback flags but not the video name.
 */
#include "escape/models/levelObjects/anim/AnimItemModel.h"

namespace escape {
namespace {

/// A "1.0" element is the action itself, with the frame among its keys; a "2.0" element holds its units under "action".
std::optional<AnimItemVo::ActionsByFrame> readProgressActions(const Value& elements, const std::string& apiVersion) {
    // Null gives no map at all, while an empty list gives an empty map; handleProgress() throws
    // only for the first.
    if (elements.isNull())
        return std::nullopt;
    AnimItemVo::ActionsByFrame actions;
    for (const Value& element : elements.list()) {
        const Value& action = apiVersion == ApiVersion::API_VERSION_20 ? element["action"] : element;
        // Frames are unique keys: of two elements with progress 12, the later one replaces the
        // earlier.
        actions[element["progress"].toInt()] = make<ActionVo>(action, apiVersion);
    }
    return actions;
}

} // namespace

AnimItemVo::AnimItemVo(const Value& record, const std::string& apiVersion)
    : LevelObjectVo(record),
      onEnable(readAction(record, "onEnable", apiVersion)),
      onDisable(readAction(record, "onDisable", apiVersion)),
      onStart(readAction(record, "onStart", apiVersion)),
      onComplete(readAction(record, "onComplete", apiVersion)),
      onProgressActions(
          readPartOf(record, "onProgress", [&] { return readProgressActions(record["onProgress"], apiVersion); })) {}

AnimItemModel::AnimItemModel(Ref<AnimItemVo> vo) : LevelObjectModel(vo) {}

void AnimItemModel::init() {
    LevelObjectModel::init();
    // Only a starting value: setVideoId() replaces it, and another init() would bring the
    // configured id back.
    video = config().videoId;
}

ILevelObjectModel& AnimItemModel::setEnabled(bool value) {
    if (change(isEnabled, value, AnimItemModelMessage::ENABLED_CHANGED))
        announce(value ? config().onEnable : config().onDisable);
    return *this;
}

IAnimItemModel& AnimItemModel::setPlaying(bool value) {
    // Only the switch to true has an action; stopping goes through change() and announces nothing.
    if (change(isPlaying, value, AnimItemModelMessage::PLAYING_CHANGED) && value)
        announce(config().onStart);
    return *this;
}

IAnimItemModel& AnimItemModel::setComplete(bool value) {
    if (change(isComplete, value, AnimItemModelMessage::COMPLETE_CHANGED) && value)
        announce(config().onComplete);
    return *this;
}

IAnimItemModel& AnimItemModel::handleProgress(int frame) {
    const auto& actions = config().onProgressActions;
    if (!actions)
        throw Error("Progress actions are not specified!");
    // The frame must match exactly. With actions at 10 and 25, frame 24 announces nothing, so a
    // caller that skips 25 loses its action.
    if (const auto found = actions->find(frame); found != actions->end())
        announce(found->second);
    return *this;
}

IAnimItemModel& AnimItemModel::setVideoId(const OptionalText& name) {
    // No message is sent here; updateViews() is the separate call that bubbles UPDATE_VIEWS.
    video = name;
    return *this;
}

IAnimItemModel& AnimItemModel::updateViews() {
    bubbleMessage(AnimItemModelMessage::UPDATE_VIEWS);
    return *this;
}

Value AnimItemModel::snapshot() const {
    return snapshotWith({{"playing", isPlaying}, {"complete", isComplete}});
}

IAppObjectModel& AnimItemModel::setSnapshot(const Value& record) {
    LevelObjectModel::setSnapshot(record);
    // Written directly rather than through setPlaying(), so that restoring a saved game does not
    // run onStart again.
    isPlaying = record["playing"].boolOr(isPlaying);
    isComplete = record["complete"].boolOr(isComplete);
    return *this;
}

void AnimItemModel::announce(const Ref<ActionVo>& action) {
    announceAction(*this, AnimItemModelMessage::HANDLE_ON_CHANGE_ACTION, action);
}

} // namespace escape
