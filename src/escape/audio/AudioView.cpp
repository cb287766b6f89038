#include "escape/audio/AudioView.h"

#include "platform/io/Fetcher.h"
#include "platform/io/Files.h"

namespace escape {
namespace {

constexpr int loopRepeats = 100000;

void stop(const Ref<SoundChannel>& channel) {
    if (channel)
        channel->stop();
}

} // namespace

void AudioView::init() {
    AbstractView::init();
    addMessageListener(SettingsModelMessage::MUSIC_CHANGED, {this, &AudioView::onMusicChanged});
    addMessageListener(SettingsModelMessage::SFX_CHANGED, {this, &AudioView::onSfxChanged});
    addMessageListener(AppModelMessage::APP_ACTIVE_CHANGED, {this, &AudioView::onAppActiveChanged});
}

void AudioView::dispose() {
    stop(musicChannel_);
    AbstractView::dispose();
}

void AudioView::playTheme(const std::string& id) {
    runtime().audio().stopAll();
    musicId_ = id;
    if (!settingsModel->music())
        return;
    musicTime_ = 0;
    AudioView::resumeTheme();
}

void AudioView::resumeTheme() {
    if (!musicId_)
        return;
    stop(musicChannel_); // a theme that began in the background was never paused
    musicChannel_ = playFile(*musicId_, {.startMilliseconds = musicTime_, .repeats = loopRepeats});
}

void AudioView::pauseTheme() {
    if (!musicChannel_)
        return;
    musicTime_ = musicChannel_->position();
    musicChannel_->stop();
}

Ref<SoundChannel> AudioView::playEffect(const std::optional<std::string>& id, bool loop) {
    if (!id || id->empty())
        return nullptr;
    const double volume = settingsModel->sfx() ? fullVolume : silence;
    auto channel = playFile(*id, {.repeats = loop ? loopRepeats : 0, .volume = volume});
    // A loop belongs to a sound item, which alone stops it: the effects switch only changes its volume.
    soundChannel_ = loop ? nullptr : channel;
    return channel;
}

void AudioView::clickOn(std::initializer_list<Enum> messages) {
    for (const Enum message : messages)
        addMessageListener(message, {this, [this] { playEffect("click_sound"); }});
}

Ref<SoundChannel> AudioView::playFile(const std::string& id, const Playback& playback) {
    const std::string url = formatText("{}sounds/{}.mp3", *baseAssetsPath, id);
    return runtime().audio().play(url, playback,
                                  {this, [url](const std::string& reason) { soundFailed(url, reason); }});
}

/// A sound that the data names and the game lacks is a fault of the data; a damaged one is passed over.
void AudioView::soundFailed(const std::string& url, const std::string& reason) {
    if (!Fetcher::isRemote(url) && isKnownToBeMissing(runtime().fetcher().fileAt(url)))
        throw Error("Sound not found: {}", url);
    log(formatText("Cannot play {}: {}", url, reason));
}

void AudioView::onMusicChanged() {
    settingsModel->music() ? resumeTheme() : pauseTheme();
}

void AudioView::onSfxChanged() {
    stop(soundChannel_);
}

void AudioView::onAppActiveChanged() {
    if (settingsModel->music())
        appModel->appActive() ? resumeTheme() : pauseTheme();
}

} // namespace escape
