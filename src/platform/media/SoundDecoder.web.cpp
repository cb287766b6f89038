#include "platform/media/SoundDecoder.h"

#include "platform/io/Downloads.h"
#include "platform/io/Limits.h"

#include <cstring>

// The browser decodes sound: there is no FFmpeg in a page. Its decoder answers later, so the work asks, and is run
// again with the answer.
namespace platform {
namespace {

/// Two different files of one name must not share an answer.
std::uint64_t fingerprintOf(ByteView content) {
    std::uint64_t hash = 14695981039346656037u;
    for (const std::uint8_t byte : content)
        hash = (hash ^ byte) * 1099511628211u;
    return hash;
}

} // namespace

Pcm decodeSound(ByteView content, Container container, const std::string& name) {
    const std::string question = formatText("sound:{}:{}:{:016x}", name, content.size(), fingerprintOf(content));
    const auto answer = downloads::read(question);
    if (!answer)
        throw AwaitingBrowser{question, {}, std::make_shared<const Bytes>(content.begin(), content.end())};
    Pcm pcm;
    pcm.sampleRate = soundRate;
    if (!*answer) {
        // The browser says no more than that it could not decode, which for a video is that it has no sound.
        if (container == Container::Mp4)
            return pcm;
        throw Error("Cannot decode {}: {}", name, answer->error);
    }
    const Bytes& samples = *answer->value;
    if (samples.size() > limits::decodedSound)
        throw Error("Cannot decode {}: its sound is too long", name);
    if (samples.empty() && container == Container::Mp3)
        throw Error("Cannot decode {}: it holds no sound", name);
    pcm.samples.resize(samples.size() / sizeof(std::int16_t));
    std::memcpy(pcm.samples.data(), samples.data(), pcm.samples.size() * sizeof(std::int16_t));
    return pcm;
}

} // namespace platform
