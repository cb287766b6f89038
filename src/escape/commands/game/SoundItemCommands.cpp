/*
 * Switches sounds that the base class has looked up by id, and a failed check leaves a sound's
 * state alone. Restoring the sounds marked as playing goes through the play command, so the same
 * checks hold there as for a sound started during play.
 */
#include "escape/commands/game/SoundItemCommands.h"

namespace escape {

void EnableSoundItemCommand::actOn(ISoundItemModel& sound) {
    if (mayEnable(sound))
        sound.setEnabled(true);
}

void DisableSoundItemCommand::actOn(ISoundItemModel& sound) {
    if (mayDisable(sound))
        sound.setEnabled(false);
}

void PlaySoundItemCommand::actOn(ISoundItemModel& sound) {
    // A sound that is neither global nor looped needs the player on its view, while a looped one
    // may start from elsewhere.
    if (ensure(sound.enabled(), "Cannot play sound item. It is disabled: {}", sound.id()) &&
        meetsConditions(sound, ExtraConditionVo::CONDITION_PLAY, "play or stop item") &&
        ensure(sound.global() || sound.loop() || levelModel->isOnItemView(sound.placedOnView()),
               "Cannot play sound item: {}. You should be here: '{}'", sound.id(), sound.placedOnView()))
        sound.setPlaying(true);
}

void StopSoundItemCommand::actOn(ISoundItemModel& sound) {
    if (ensure(sound.enabled(), "Cannot stop sound item. It is disabled: {}", sound.id()) &&
        ensure(sound.playing(), "Cannot stop sound item. It is already stopped: {}", sound.id()))
        sound.setPlaying(false);
}

void InvalidatePlayingSoundsCommand::execute() {
    for (const auto& sound : levelModel->soundItemList())
        if (sound->playing())
            run<PlaySoundItemCommand>({{"id", sound->id()}});
}

void PlayMainThemeCommand::execute() {
    levelModel->playMusicTheme();
}

} // namespace escape
