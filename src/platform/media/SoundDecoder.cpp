/*
 * Decodes a whole sound into one block of 16-bit stereo samples. decodeSound pulls frames from a
 * Track one by one, and a StereoConverter set up from the first frame appends each of them to the
 * samples. Errors are made by the track, so they hold its name.
 */
#include "platform/media/SoundDecoder.h"

#include "platform/io/Limits.h"
#include "platform/io/Owned.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

namespace platform {
namespace {

/// Brings frames of any sample format and channel layout to 16-bit stereo at their own rate.
class StereoConverter {
public:
    StereoConverter(const Track& track, const AVFrame& first)
        : track(track), format(first.format), channelCount(first.ch_layout.nb_channels) {
        AVChannelLayout from;
        AVChannelLayout to;
        // Both layouts follow from the channel count alone.
        av_channel_layout_default(&from, channelCount);
        av_channel_layout_default(&to, Pcm::channels);
        SwrContext* made = nullptr;
        // The rate is the same on both sides, so each frame gives as many samples per channel as
        // it holds and none wait for a final flush.
        track.check(swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_S16, first.sample_rate, &from,
                                        static_cast<AVSampleFormat>(format), first.sample_rate, 0, nullptr));
        context.reset(made);
        track.check(swr_init(made));
    }

    void append(const AVFrame& frame, std::vector<std::int16_t>& samples) {
        // The context was set up for the first frame's format and would misread another.
        if (frame.format != format || frame.ch_layout.nb_channels != channelCount)
            throw track.failure("its sound changes format");
        const auto start = samples.size();
        // Checked before growing, so the result may exceed the limit by at most one frame.
        if (start * sizeof(std::int16_t) > limits::decodedSound)
            throw track.failure("its sound is too long");

        // A frame of 1152 samples per channel adds 2304 values. The target is taken afterwards,
        // since resizing may move the samples.
        samples.resize(start + static_cast<std::size_t>(frame.nb_samples) * Pcm::channels);
        auto* target = reinterpret_cast<std::uint8_t*>(samples.data() + start);
        track.check(swr_convert(context.get(), &target, frame.nb_samples,
                                const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples));
    }

private:
    const Track& track;
    int format;
    int channelCount;
    Owned<SwrContext, swr_free> context;
};

} // namespace

Pcm decodeSound(ByteView content, Container container, const std::string& name) {
    Track track(content, container, Track::Kind::Sound, name);
    const AVFrame* frame = track.nextFrame();
    if (!frame && container == Container::Mp3)
        throw track.failure("it holds no sound");

    Pcm pcm;
    // An MP4 file without frames keeps the default rate and no samples.
    if (frame) {
        pcm.sampleRate = frame->sample_rate;
        // nextFrame reuses one frame, so each must be appended before the next is asked for.
        for (StereoConverter converter(track, *frame); frame; frame = track.nextFrame())
            converter.append(*frame, pcm.samples);
    }
    return pcm;
}

} // namespace platform
