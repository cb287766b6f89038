/// Playing sounds, any number at once.
#pragma once

#include "platform/Prelude.h"
#include "platform/media/Pcm.h"

#include <string>

namespace platform {

struct Playback {
    double startMilliseconds = 0;
    /// How many more times the sound plays, from its beginning, after the first.
    int repeats = 0;
    /// From 0 to 1.
    double volume = 1;
};

/// One playing of one sound. It plays to its end whether or not anybody holds it, and stays harmless afterwards.
class SoundChannel : public virtual Object {
public:
    virtual const std::string& address() const = 0;

    /// Milliseconds from the beginning of the sound; a stopped channel keeps the position at which it stopped.
    virtual double position() const = 0;

    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;

    /// A channel that is still loading never starts.
    virtual void stop() = 0;
};

class Audio {
public:
    /// Receives the reason, which names the file.
    using LoadFailed = Callback<const std::string&>;

    virtual ~Audio() = default;

    /// Loads the MP3 at an address and plays it as soon as it has arrived. One that cannot be loaded stays silent.
    virtual Ref<SoundChannel> play(const std::string& address, const Playback& playback = {},
                                   LoadFailed loadFailed = {}) = 0;

    /// Plays sound that is already decoded, such as a video's.
    virtual Ref<SoundChannel> play(const std::string& address, const Pcm& sound, const Playback& playback) = 0;

    virtual void stopAll() = 0;

    /// The channels that are loading or playing, oldest first.
    virtual std::vector<Ref<SoundChannel>> channels() const = 0;

    /// Called every frame. Without a sound device, this is what makes time pass for the channels.
    virtual void advance(double seconds) = 0;

    /// Without a sound device, what the last advance would have sounded like; with one, nothing.
    virtual const Pcm& lastMix() const = 0;
};

} // namespace platform
