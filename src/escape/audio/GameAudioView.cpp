/*
 * Turns the messages of a level into sound. Item messages go through soundOn, which asks a
 * function for the sound id and plays it once, while messages of sound items lead to start or
 * stopLoops. Looping sounds are kept in loops_, and volumeOf works out their volume again when a
 * background has loaded or the effects switch has changed. The theme and the handling of one-shot
 * effects stay in AudioView, whose init and dispose have to run along with those here.
 */
#include "escape/audio/GameAudioView.h"

#include "escape/views/mediators/GameViewMessages.h"

namespace escape {

void GameAudioView::init() {
    AudioView::init();
    addMessageListener(LevelModelMessage::MUSIC_THEME_PLAY,
                       {this, [this] { playTheme(levelModel->musicTheme().value_or(mainTheme)); }});
    addMessageListener(SoundItemModelMessage::PLAYING_CHANGED, {this, &GameAudioView::onPlayingChanged});
    addMessageListener(ViewViewMessage::BG_LOADED, {this, &GameAudioView::updateLoopVolumes});
    listenToItems();
    clickOn({ControlsViewMessage::GOTO_NEXT_VIEW, ControlsViewMessage::GOTO_PREV_VIEW,
             ControlsViewMessage::GOTO_PREV_LOCATION, ShopPopupViewMessage::SHOW_VIDEO_CLICKED,
             GameUserInterfaceViewMessage::HINT_CLICKED, GameUserInterfaceViewMessage::PAUSE_CLICKED});
}

void GameAudioView::dispose() {
    // The base stops only the theme, and playEffect does not remember loops, so they have to be
    // stopped here.
    for (const auto& loop : std::exchange(loops_, {}))
        loop.soundChannel->stop();
    AudioView::dispose();
}

void GameAudioView::listenToItems() {
    using Item = const IItemModelImmutable&;

    soundOn(ItemModelMessage::COLLECTED, &IItemModelImmutable::collectSoundId);
    soundOn(ItemModelMessage::CONSUMED, &IItemModelImmutable::consumeSoundId);
    // A change of state is heard only if the item is placed on the view that levelModel reports as
    // current; the other item sounds have no such test.
    soundOn(ItemModelMessage::STATE_CHANGED, [this](Item item) {
        return levelModel->isOnItemView(item.placedOnView()) ? item.currentStateSoundId() : std::nullopt;
    });
    soundOn(ItemModelMessage::INTERACTION_OCCURRED,
            [](Item item) { return item.locked() ? item.lockedSoundId() : std::nullopt; });
    // An item that is disabled but names no disable sound falls back to its enable sound. Locking
    // below follows the same pattern.
    soundOn(ItemModelMessage::ENABLED_CHANGED, [](Item item) {
        return !item.enabled() && item.disableSoundId() ? item.disableSoundId() : item.enableSoundId();
    });
    soundOn(ItemModelMessage::LOCKED_CHANGED,
            [](Item item) { return item.locked() && item.lockSoundId() ? item.lockSoundId() : item.unlockSoundId(); });
}

// soundOf runs when the message arrives, so it sees the item as it is after the change. An absent
// id is passed on to playEffect, which then plays nothing.
void GameAudioView::soundOn(ItemModelMessage change, ItemSound soundOf) {
    const auto play = [this, soundOf = std::move(soundOf)](const IMessage& message) {
        if (const auto item = message.targetAs<IItemModelImmutable>())
            playEffect(soundOf(*item));
    };
    addMessageListener(change, {this, play});
}

void GameAudioView::onPlayingChanged(const IMessage& message) {
    const auto sound = message.targetAs<ISoundItemModelImmutable>();
    sound->playing() ? start(*sound) : stopLoops(sound->id());
}

void GameAudioView::start(const ISoundItemModelImmutable& sound) {
    // A sound file "door" becomes "door_en" when the current locale code is "en"; the id of the
    // sound item stays without the suffix.
    const std::string language = sound.localeDependant() ? "_" + localeModel->currentLocaleCode() : "";
    const auto channel = playEffect(sound.fileName() + language, sound.loop());
    if (!channel)
        return;
    // playEffect knows only the effects switch, so the volume is set again here to take the
    // current view into account. For a sound that does not loop this is the last adjustment.
    channel->setVolume(volumeOf(sound));
    if (sound.loop())
        loops_.push_back({channel, sound.id()});
}

// Stops every loop started for this id, as a sound item started twice has two entries. A sound
// that does not loop is not in the list and plays on.
void GameAudioView::stopLoops(const std::string& soundId) {
    for (const auto& loop : loops_) {
        if (loop.soundId == soundId)
            loop.soundChannel->stop();
    }
    std::erase_if(loops_, [&](const auto& loop) { return loop.soundId == soundId; });
}

// The order of the tests matters: effects switched off win over everything, then a sound on the
// current view gets 1, a global one elsewhere 0.25, and the rest 0.
double GameAudioView::volumeOf(const ISoundItemModelImmutable& sound) const {
    if (!settingsModel->sfx())
        return silence;
    if (levelModel->isOnItemView(sound.placedOnView()))
        return fullVolume;
    return sound.global() ? mediumVolume : silence;
}

// Loops outside the current view are silenced, not stopped, so they can be heard again on return.
// Each stored id must still be known to levelModel, since the result is used unchecked.
void GameAudioView::updateLoopVolumes() {
    for (const auto& loop : loops_)
        loop.soundChannel->setVolume(volumeOf(*levelModel->getSoundItemByIdImmutable(loop.soundId)));
}

// The base stops the latest one-shot effect; loops keep running and change only their volume, so
// switching effects back on makes them audible again.
void GameAudioView::onSfxChanged() {
    AudioView::onSfxChanged();
    updateLoopVolumes();
}

} // namespace escape
