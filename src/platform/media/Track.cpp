/*
 * Decodes the first sound or picture stream of a file held in memory, through FFmpeg. The
 * constructor opens the container over a cursor in the caller's bytes and then a decoder for the
 * stream. nextFrame asks the decoder for a frame, and whenever it needs input, feedDecoder passes
 * it the next packet of that stream. Negative FFmpeg statuses that are not part of this exchange
 * go through check, which throws them as errors with the track's name.
 */
#include "platform/media/Track.h"

#include "platform/io/Limits.h"
#include "platform/io/Owned.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <mutex>

namespace platform {
namespace {

constexpr int readBufferSize = 32 * 1024;

struct Cursor {
    // Only a view, so the bytes must outlive the track.
    ByteView content;
    // Both callbacks keep it between 0 and the size, so the subtraction in readAtCursor cannot
    // wrap.
    std::size_t position = 0;
};

int readAtCursor(void* opaque, std::uint8_t* target, int size) {
    auto& cursor = *static_cast<Cursor*>(opaque);
    const auto count = std::min(static_cast<std::size_t>(size), cursor.content.size() - cursor.position);
    ranges::copy(cursor.content.subspan(cursor.position, count), target);
    cursor.position += count;
    // The end must be reported as AVERROR_EOF and not as 0 bytes. With 100000 bytes and reads of
    // 32768, three are full, the fourth gives 1696 and the fifth gives the end.
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

/// FFmpeg turns relative seeks into absolute ones before they get here.
std::int64_t moveCursor(void* opaque, std::int64_t offset, int whence) {
    auto& cursor = *static_cast<Cursor*>(opaque);
    // A question about the total size, which must not move the cursor.
    if (whence == AVSEEK_SIZE)
        return std::ssize(cursor.content);
    // An offset equal to the size is allowed, and the next read then reports the end.
    if (whence != SEEK_SET || offset < 0 || offset > std::ssize(cursor.content))
        return AVERROR(EINVAL);
    cursor.position = static_cast<std::size_t>(offset);
    return offset;
}

// Keeps a container that refers to other files from opening them: the bytes in memory are the only
// input.
int refuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

void freeReader(AVIOContext* reader) {
    // avio_context_free leaves the buffer alone. It is taken from the context because FFmpeg may
    // have replaced the one it was given.
    av_free(reader->buffer);
    avio_context_free(&reader);
}

} // namespace

// Members are destroyed from the last to the first, so the format closes before the reader it
// reads through, and the reader goes before its cursor. The state lives on the heap, which keeps
// the cursor's address fixed for the callbacks.
struct Track::State {
    Cursor cursor;
    Owned<AVIOContext, freeReader> reader;
    Owned<AVFormatContext, avformat_close_input> format;
    Owned<AVCodecContext, avcodec_free_context> decoder;
    Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> frame{av_frame_alloc()};
    // Belongs to `format`, and stays null when the file has no stream of the wanted kind.
    const AVStream* stream = nullptr;
};

Track::Track(ByteView content, Container container, Kind kind, std::string name)
    : name(std::move(name)), state(std::make_unique<State>()) {
    static std::once_flag once;
    // The log level holds for the whole process, so it is set just once, whichever thread comes
    // first.
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
    state->cursor.content = content;
    openContainer(container);
    openDecoder(kind);
}

Track::~Track() = default;

void Track::openContainer(Container container) {
    // The 0 makes the context read-only, hence no write callback. The buffer must come from
    // av_malloc, as FFmpeg may free or replace it.
    state->reader.reset(avio_alloc_context(static_cast<unsigned char*>(av_malloc(readBufferSize)), readBufferSize, 0,
                                           &state->cursor, readAtCursor, nullptr, moveCursor));
    AVFormatContext* format = avformat_alloc_context();
    format->pb = state->reader.get();
    format->io_open = refuseToOpen;
    check(avformat_open_input(&format, "", av_find_input_format(container == Container::Mp3 ? "mp3" : "mp4"), nullptr));
    // avformat_open_input frees the context itself when it fails, so ownership is taken only after
    // success.
    state->format.reset(format);
}

void Track::openDecoder(Kind kind) {
    const auto type = kind == Kind::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    const std::span streams(state->format->streams, state->format->nb_streams);
    const auto found = ranges::find(streams, type, [](AVStream* stream) { return stream->codecpar->codec_type; });
    if (found == streams.end())
        return;
    state->stream = *found;

    const AVCodec* codec = avcodec_find_decoder(state->stream->codecpar->codec_id);
    if (!codec)
        throw failure("its codec is unknown");
    state->decoder.reset(avcodec_alloc_context3(codec));
    check(avcodec_parameters_to_context(state->decoder.get(), state->stream->codecpar));
    state->decoder->pkt_timebase = state->stream->time_base;
    // Must be set before the decoder is opened. It limits the product of width and height, not
    // each side.
    state->decoder->max_pixels = std::int64_t{limits::pictureSide} * limits::pictureSide;
    check(avcodec_open2(state->decoder.get(), codec, nullptr));
}

bool Track::exists() const {
    return state->stream != nullptr;
}

// The frame returned is overwritten by the next call. Null means that the stream is missing or has
// ended.
const AVFrame* Track::nextFrame() {
    while (exists()) {
        const int status = avcodec_receive_frame(state->decoder.get(), state->frame.get());
        if (status == AVERROR_EOF)
            break;
        // EAGAIN only says that the decoder needs another packet, while other negative statuses
        // are failures.
        if (status != AVERROR(EAGAIN)) {
            check(status);
            return state->frame.get();
        }
        feedDecoder();
    }
    return nullptr;
}

void Track::feedDecoder() {
    AVPacket* packet = state->packet.get();
    int status = 0;
    do {
        // Releases the packet read before, which may belong to a stream that is being skipped.
        av_packet_unref(packet);
        status = av_read_frame(state->format.get(), packet);
    } while (status >= 0 && packet->stream_index != state->stream->index);

    if (status != AVERROR_EOF)
        check(status);
    // A null packet tells the decoder that the input has ended. It then gives out the frames it
    // still holds, and after them AVERROR_EOF, which ends nextFrame.
    check(avcodec_send_packet(state->decoder.get(), status == AVERROR_EOF ? nullptr : packet));
}

double Track::startOf(const AVFrame& frame) const {
    // A frame without a timestamp counts as starting at 0. Otherwise the stamp is in units of the
    // stream's time base: 6400 at 1/12800 is 0.5 seconds.
    const auto stamp = frame.best_effort_timestamp == AV_NOPTS_VALUE ? 0 : frame.best_effort_timestamp;
    return static_cast<double>(stamp) * av_q2d(state->stream->time_base);
}

// A frame whose duration is 0 ends where it starts.
double Track::endOf(const AVFrame& frame) const {
    return startOf(frame) + static_cast<double>(frame.pkt_duration) * av_q2d(state->stream->time_base);
}

Error Track::failure(std::string_view reason) const {
    return Error("Cannot decode {}: {}", name, reason);
}

int Track::check(int status) const {
    if (status >= 0)
        return status;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    throw failure(av_make_error_string(reason, sizeof reason, status));
}

} // namespace platform
