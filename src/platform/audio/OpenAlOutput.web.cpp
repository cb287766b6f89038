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

} // namespace

struct OpenAlOutput::Handles {
    Owned<ALCdevice, alcCloseDevice> device{alcOpenDevice(nullptr)};
    Owned<ALCcontext, destroyContext> context{device ? alcCreateContext(device.get(), nullptr) : nullptr};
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

void OpenAlOutput::render(std::vector<std::int16_t>& samples) {
    std::fill(samples.begin(), samples.end(), 0);
}

} // namespace platform
