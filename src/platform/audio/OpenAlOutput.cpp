/*
 * Opens the OpenAL device and context that the voices play in: the default sound device if wanted
 * and available, otherwise a loopback that mixes only when render() is called. Once the
 * constructor has succeeded, a context exists.
 */
#include "platform/audio/OpenAlOutput.h"

#include "platform/Prelude.h"
#include "platform/io/Owned.h"
#include "platform/media/Pcm.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace platform {
namespace {

void destroyContext(ALCcontext* context) {
    // A context should not be current when destroyed; one that belongs to another game stays
    // current.
    if (alcGetCurrentContext() == context)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace

// The context stands below the device so that it is destroyed first; OpenAL will not close a
// device that still has contexts.
struct OpenAlOutput::Handles {
    Owned<ALCdevice, alcCloseDevice> device;
    Owned<ALCcontext, destroyContext> context;
    bool isLoopback;

    Handles(ALCdevice* opened, const ALCint* attributes, bool isLoopback)
        : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr), isLoopback(isLoopback) {}
};

OpenAlOutput::OpenAlOutput(AudioOutput wanted) {
    if (wanted == AudioOutput::Speakers) {
        // Testing the context covers both failures, since a device that did not open gets none.
        if (auto speakers = std::make_unique<Handles>(alcOpenDevice(nullptr), nullptr, false); speakers->context) {
            handles_ = std::move(speakers);
            return;
        }
        log("No sound device: the game runs silent.");
    }
    // A loopback has no format of its own, so it is given here: 16-bit stereo, as render()
    // expects, in pairs ended by 0.
    constexpr ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, mixRate, 0};
    handles_ = std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr), format, true);
    if (!handles_->context)
        throw Error("Cannot start the sound mixer");
}

OpenAlOutput::~OpenAlOutput() = default;

ALCcontext* OpenAlOutput::context() const {
    return handles_->context.get();
}

bool OpenAlOutput::isLoopback() const {
    return handles_->isLoopback;
}

// The desktop's device plays silence on: its mixer thread costs little, and a paused device can be slow to come back.
void OpenAlOutput::rest(bool) {}

void OpenAlOutput::render(std::vector<std::int16_t>& samples) {
    // OpenAL counts frames, not samples: 1470 samples in two channels are 735 frames.
    alcRenderSamplesSOFT(handles_->device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / Pcm::channels));
}

} // namespace platform
