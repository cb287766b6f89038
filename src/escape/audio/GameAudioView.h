/// Plays a level's theme, the sounds of its objects and the clicks of the in-game buttons.
#pragma once

#include "escape/audio/AudioView.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/locale/LocaleModel.h"

namespace escape {

class IGameAudioView : public virtual IAudioView {};

class GameAudioView final : public AudioView, public virtual IGameAudioView {
public:
    void init() override;
    void dispose() override;

private:
    // Ties a running channel to the id of its sound item, not to its file name, because the id is
    // what stopLoops and updateLoopVolumes search by.
    struct LoopingChannel {
        Ref<SoundChannel> soundChannel;
        std::string soundId;
    };

    using ItemSound = std::function<OptionalText(const IItemModelImmutable&)>;

    void listenToItems();
    // soundOf picks the sound id for the changed item, or none for silence.
    void soundOn(ItemModelMessage change, ItemSound soundOf);

    void onPlayingChanged(const IMessage& message);
    void start(const ISoundItemModelImmutable& sound);
    void stopLoops(const std::string& soundId);
    double volumeOf(const ISoundItemModelImmutable& sound) const;
    void updateLoopVolumes();
    // AudioView registers the listener for the effects switch; the call is virtual and therefore
    // arrives here.
    void onSfxChanged() override;

    Autowired<ILocaleModelImmutable> localeModel{this, "localeModel"};
    Autowired<ILevelModelImmutable> levelModel{this};

    // Holds loops only. Entries leave through stopLoops or dispose, and an id may occur more than
    // once.
    std::vector<LoopingChannel> loops_;
};

} // namespace escape
