#include "platform/audio/OpenAlOutput.h"

#include "platform/Prelude.h"
#include "platform/io/Owned.h"

#include <AL/al.h>

// The browser's OpenAL plays through Web Audio, which starts at the player's first touch. It has no mixer in memory:
// without Web Audio the game runs silent.
namespace platform {
namespace {

void destroyContext(ALCcontext* context) {
    if (alcGetCurrentContext() == context)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

/// The device-pausing extension, which the browser's OpenAL has and does not declare.
void callOn(ALCdevice* device, const char* name) {
    using DeviceCall = void (*)(ALCdevice*);
    if (const auto call = reinterpret_cast<DeviceCall>(alcGetProcAddress(device, name)))
        call(device);
}

} // namespace

struct OpenAlOutput::Handles {
    Owned<ALCdevice, alcCloseDevice> device{alcOpenDevice(nullptr)};
    Owned<ALCcontext, destroyContext> context{device ? alcCreateContext(device.get(), nullptr) : nullptr};
    bool resting = false;
};

OpenAlOutput::OpenAlOutput(AudioOutput) : handles_(std::make_unique<Handles>()) {
    if (!handles_->context)
        log("No sound device: the game runs silent.");
}

OpenAlOutput::~OpenAlOutput() = default;

ALCcontext* OpenAlOutput::context() const {
    return handles_->context.get();
}

bool OpenAlOutput::isLoopback() const {
    return !handles_->context;
}

// A Web Audio context that runs costs the browser a few per cent of a core even when it plays nothing, and the
// library's queue is fed by a timer on the page's own thread: both stop while the device is paused.
void OpenAlOutput::rest(bool resting) {
    if (!handles_->context || std::exchange(handles_->resting, resting) == resting)
        return;
    callOn(handles_->device.get(), resting ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
}

void OpenAlOutput::render(std::vector<std::int16_t>& samples) {
    std::fill(samples.begin(), samples.end(), 0);
}

} // namespace platform
