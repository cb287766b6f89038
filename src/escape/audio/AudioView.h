/// The base of the audio players: views without a screen, which answer messages with a theme and with effects.
#pragma once

#include "escape/models/appState/AppModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "platform/audio/Audio.h"

namespace escape {

class IAudioView : public virtual IView {};

class AudioView : public AbstractView, public virtual IAudioView {
public:
    void init() override;
    void dispose() override;

protected:
    static constexpr const char* mainTheme = "main";
    static constexpr double fullVolume = 1;
    static constexpr double mediumVolume = 0.25;
    static constexpr double silence = 0;

    /// Stops every sound of the application. While the music is off the theme is only remembered.
    void playTheme(const std::string& id);
    virtual void resumeTheme();

    /// While effects are off it plays silently. Answers none for an absent or empty id.
    Ref<SoundChannel> playEffect(const std::optional<std::string>& id, bool loop = false);
    void clickOn(std::initializer_list<Enum> messages);
    virtual void onSfxChanged();

    Autowired<IAppModelImmutable> appModel{this};
    Autowired<ISettingsModelImmutable> settingsModel{this};

private:
    Ref<SoundChannel> playFile(const std::string& id, const Playback& playback);
    static void soundFailed(const std::string& url, const std::string& reason);
    void pauseTheme();
    void onMusicChanged();
    void onAppActiveChanged();

    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};

    /// Of the latest effect, unless that loops.
    Ref<SoundChannel> soundChannel_;
    Ref<SoundChannel> musicChannel_;
    std::optional<std::string> musicId_;
    /// Where the theme was last paused, in milliseconds.
    double musicTime_ = 0;
};

} // namespace escape
