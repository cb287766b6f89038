/*
 * Pipes a movie into ffmpeg as raw pictures, painted one by one, and returns the finished MP4 as
 * bytes. The optional sound track is mixed to a file in the scratch folder first, since standard
 * input is taken up by the pictures. ffmpeg writes its result to that same folder, so it must be
 * read back while `scratch` is alive.
 */
#include "Video.h"

#include "Mix.h"
#include "Projector.h"
#include "Tools.h"

#include <cairo.h>
#include <fmt/format.h>

namespace bake {

std::string videoOf(const Movie& movie, const Rect& box, const Recipe* soundTrack) {
    // yuv420p keeps one colour sample for 2 by 2 pixels, hence the even sides.
    const int width = int(box.width), height = int(box.height);
    if (width % 2 != 0 || height % 2 != 0)
        throw Mistake(movie.place + ": a video's width and height must be even");
    const Scratch scratch;
    auto command = commandLine(
        fmt::format("ffmpeg -v error -f rawvideo -pix_fmt bgr0 -s {}x{} -r {} -i -", width, height, frameRate));
    const auto append = [&](const auto&... parts) {
        for (auto& word : commandLine(parts...))
            command.push_back(std::move(word));
    };
    // apad adds silence without end, so `-t` is what stops the sound.
    if (soundTrack) {
        writeFile(scratch.file("sound"), at(soundTrack->place, [&] { return Mix(*soundTrack); }).bytes());
        append(Mix::ffmpegFormat, "-i", scratch.file("sound"), "-c:a aac -af apad");
    }
    // The encoder's output depends on its number of threads.
    append(fmt::format("-t {} -c:v libx264 -threads 2 -preset veryfast -crf 21 -pix_fmt yuv420p -movflags faststart",
                       double(movie.frames) / frameRate),
           scratch.file("video.mp4"));
    run(command, [&](const Feed& feed) {
        for (int frame = 0; frame < movie.frames; ++frame) {
            Bitmap picture(width, height, 0xff000000);
            const Projector projector{picture.pen()};
            cairo_translate(projector.pen.get(), -box.x, -box.y);
            projector.draw(movie, frame, frame);
            feed(picture.bytes());
        }
    });
    return readFile(scratch.file("video.mp4"));
}

} // namespace bake
