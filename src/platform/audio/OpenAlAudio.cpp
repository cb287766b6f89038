/*
 * Plays sounds through OpenAL. Each play() makes a Channel, which starts at once when the sound is
 * decoded, or once its fetch has arrived; it then owns a Voice, the OpenAL source and buffer,
 * until it stops. OpenAlAudio keeps the channels in `active`, and its advance(), called every
 * frame, mixes if the output is a loopback, lets the channels follow their voices and drops those
 * that have ended. Repeats are counted only there, from the positions the voices report.
 */
#include "platform/audio/OpenAlAudio.h"

#include "platform/Prelude.h"
#include "platform/io/Fetcher.h"
#include "platform/io/Owned.h"
#include "platform/media/SoundDecoder.h"

#include "platform/audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// An OpenAL source with the buffer that it plays.
class Voice {
public:
    Voice(ALCcontext* context, const Pcm& sound) : context(context) {
        alcMakeContextCurrent(context);
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples into its buffer, so the sound need not outlive this call.
        alBufferData(buffer, AL_FORMAT_STEREO16, sound.samples.data(),
                     static_cast<ALsizei>(std::span(sound.samples).size_bytes()), sound.sampleRate);
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    }
    // A copy would delete the same source and buffer a second time.
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    ~Voice() {
        // The source goes first, since OpenAL refuses to delete a buffer that a source still uses.
        // current() also selects the right context for the line after it.
        alDeleteSources(1, &current());
        alDeleteBuffers(1, &buffer);
    }

    void playFrom(double seconds) {
        alSourcef(current(), AL_SEC_OFFSET, static_cast<float>(seconds));
        alSourcePlay(source);
    }
    void setVolume(double volume) { alSourcef(current(), AL_GAIN, static_cast<float>(volume)); }
    void setLooping(bool looping) { alSourcei(current(), AL_LOOPING, looping); }

    bool isPlaying() const {
        ALint state = AL_STOPPED;
        alGetSourcei(current(), AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    double seconds() const {
        ALfloat offset = 0;
        alGetSourcef(current(), AL_SEC_OFFSET, &offset);
        return offset;
    }

private:
    /// OpenAL has one current context for the process, and a process may run several games.
    const ALuint& current() const {
        alcMakeContextCurrent(context);
        return source;
    }

    ALCcontext* context;
    ALuint buffer = 0;
    ALuint source = 0;
};

// A channel has no voice while it loads, has one while it plays, and has none again once ended.
// Without a voice, `seconds` holds the position: where to start, or where it stopped.
class Channel final : public SoundChannel {
public:
    Channel(ALCcontext* context, std::string address, const Playback& playback)
        : context(context),
          soundAddress(std::move(address)),
          seconds(std::max(0.0, playback.startMilliseconds / 1000)),
          repeatsLeft(playback.repeats),
          level(playback.volume) {}

    const std::string& address() const override { return soundAddress; }
    double position() const override { return 1000 * (voice ? voiceSeconds() : seconds); }
    double volume() const override { return level; }
    bool hasEnded() const { return ended; }

    void setVolume(double volume) override {
        level = std::clamp(volume, 0.0, 1.0);
        if (voice)
            voice->setVolume(level);
    }

    void stop() override {
        // Read while the voice still exists, or the position at which it stopped would be lost.
        seconds = position() / 1000;
        loading.cancel();
        voice.reset();
        ended = true;
    }

    void load(Fetcher& fetcher, Audio::LoadFailed loadFailed) {
        // The decoder carries its own copy of the address and so needs nothing of the channel.
        const auto decode = [name = soundAddress](const Bytes& mp3) { return decodeSound(mp3, Container::Mp3, name); };
        loading = fetcher.fetchAndDecode(soundAddress, decode, {this, [this, loadFailed](Outcome<Pcm>& sound) {
                                                                    if (sound)
                                                                        return start(*sound);
                                                                    // Stops before reporting, so the handler already
                                                                    // finds the channel gone from channels().
                                                                    stop();
                                                                    loadFailed(sound.error);
                                                                }});
    }

    void start(const Pcm& sound) {
        length = sound.seconds();
        // Nothing is left to play when the sound is empty, or when the start lies past the end
        // with no repeat to come. The test for zero also guards the fmod below.
        if (length == 0 || (seconds >= length && repeatsLeft <= 0))
            return stop();
        voice.emplace(context, sound);
        voice->setLooping(repeatsLeft > 0);
        // Goes through setVolume() to clamp the volume that came with the Playback, which the
        // constructor took as it was.
        setVolume(level);
        // A start past the end wraps round when repeats are left: 10 s into a sound of 4 s plays
        // from 2 s.
        voice->playFrom(std::fmod(seconds, length));
        // Takes the wrapped position. Had `seconds` stayed at 10, the first follow() would see it
        // fall to about 2 and count a repeat that never happened.
        seconds = voice->seconds();
    }

    /// The mixer loops by itself, so that there is no gap; a position that has gone back is one repeat done.
    void follow() {
        if (!voice)
            return;
        // The voice has played out, and stop() then records the full length as the final position.
        if (!voice->isPlaying())
            return stop();
        const double before = std::exchange(seconds, voice->seconds());
        // With 2 repeats, the first jump back, say from 3.9 s to 0.1 s, leaves 1 and the loop goes
        // on; the second leaves 0 and ends the looping, so the third playing runs out by itself.
        if (seconds < before && --repeatsLeft <= 0)
            voice->setLooping(false);
    }

private:
    // OpenAL reports offset 0 for a source that has finished, which would look like the beginning.
    double voiceSeconds() const { return voice->isPlaying() ? voice->seconds() : length; }

    ALCcontext* context;
    std::string soundAddress;
    double seconds;
    double length = 0;
    int repeatsLeft;
    double level;
    bool ended = false;
    Job loading;
    std::optional<Voice> voice;
};

class OpenAlAudio final : public Audio {
public:
    OpenAlAudio(AudioOutput wanted, Fetcher& fetcher) : fetcher(fetcher), output(wanted) {
        mix.sampleRate = OpenAlOutput::mixRate;
    }

    // Channels may be held elsewhere and outlive this object, so they must give up their voices
    // while the output's context still exists.
    ~OpenAlAudio() override { stopAll(); }

    Ref<SoundChannel> play(const std::string& address, const Playback& playback, LoadFailed loadFailed) override {
        const auto channel = addChannel(address, playback);
        channel->load(fetcher, std::move(loadFailed));
        return channel;
    }

    Ref<SoundChannel> play(const std::string& address, const Pcm& sound, const Playback& playback) override {
        const auto channel = addChannel(address, playback);
        channel->start(sound);
        return channel;
    }

    void stopAll() override {
        for (const auto& channel : std::exchange(active, {}))
            channel->stop();
    }

    std::vector<Ref<SoundChannel>> channels() const override {
        std::vector<Ref<SoundChannel>> live;
        // Channels that ended since the last advance are still in the list, so they are left out
        // here.
        ranges::remove_copy_if(active, std::back_inserter(live), &Channel::hasEnded);
        return live;
    }

    void advance(double seconds) override {
        // Mixing comes first because on a loopback only rendering moves the voices on; follow()
        // then sees this frame's positions.
        if (output.isLoopback())
            renderMix(seconds);
        for (const auto& channel : active)
            channel->follow();
        std::erase_if(active, std::mem_fn(&Channel::hasEnded));
        // A switched-off theme plays on at no volume: it waits where it is while the speakers rest.
        output.rest(ranges::all_of(active, [](const auto& channel) { return channel->volume() == 0; }));
    }

    const Pcm& lastMix() const override { return mix; }

private:
    Ref<Channel> addChannel(const std::string& address, const Playback& playback) {
        output.rest(false);
        // The list holds its own reference, which keeps a sound playing when the caller drops the
        // returned one.
        return active.emplace_back(make<Channel>(output.context(), address, playback));
    }

    void renderMix(double seconds) {
        // Only whole frames can be rendered, so the fraction is carried over: 735.5 owed gives 735
        // now and leaves 0.5 for the next call. Rounding each time would let the sound drift from
        // the frame clock.
        framesOwed += seconds * OpenAlOutput::mixRate;
        const auto frames = static_cast<std::size_t>(framesOwed);
        framesOwed -= static_cast<double>(frames);
        // Filled with silence first, so the mix has the right length even when no channel is there
        // to render.
        mix.samples.assign(frames * Pcm::channels, 0);
        if (frames > 0 && !active.empty())
            output.render(mix.samples);
    }

    Fetcher& fetcher;
    OpenAlOutput output;
    std::vector<Ref<Channel>> active;
    Pcm mix;
    double framesOwed = 0;
};

} // namespace

std::unique_ptr<Audio> openAudio(AudioOutput output, Fetcher& fetcher) {
    return std::make_unique<OpenAlAudio>(output, fetcher);
}

} // namespace platform
