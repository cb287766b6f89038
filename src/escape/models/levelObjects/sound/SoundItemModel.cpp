/*
 * Keeps a sound's playing flag and turns its changes into messages. init() takes the first value
 * from the record and setSnapshot() a stored one, both by plain assignment, while setPlaying()
 * also announces.
 */
#include "escape/models/levelObjects/sound/SoundItemModel.h"

namespace escape {

SoundItemVo::SoundItemVo(const Value& record, const std::string& apiVersion)
    : LevelObjectVo(record),
      onStart(readAction(record, "onStart", apiVersion)),
      onComplete(readAction(record, "onComplete", apiVersion)) {}

SoundItemModel::SoundItemModel(Ref<SoundItemVo> vo) : LevelObjectModel(vo) {}

void SoundItemModel::init() {
    LevelObjectModel::init();
    isPlaying = config().playing;
}

ISoundItemModel& SoundItemModel::setPlaying(bool value) {
    // Has to be worked out before isPlaying is overwritten, or no call would count as a start.
    const bool starts = value && !isPlaying;
    isPlaying = value;
    bubbleMessage(SoundItemModelMessage::PLAYING_CHANGED);
    if (starts)
        announceAction(*this, SoundItemModelMessage::HANDLE_ON_CHANGE_ACTION, config().onStart);
    // A one-shot falls back to false without a second message, so its next setPlaying(true) runs
    // onStart again.
    if (!loop())
        isPlaying = false;
    return *this;
}

ILevelObjectModel& SoundItemModel::setEnabled(bool value) {
    change(isEnabled, value, SoundItemModelMessage::ENABLED_CHANGED);
    return *this;
}

Value SoundItemModel::snapshot() const {
    return snapshotWith({{"playing", isPlaying}});
}

IAppObjectModel& SoundItemModel::setSnapshot(const Value& record) {
    LevelObjectModel::setSnapshot(record);
    isPlaying = record["playing"].boolOr(isPlaying);
    return *this;
}

} // namespace escape
