/*
 * Makes test media from ffmpeg's synthetic lavfi sources, so no sample files are needed. Each
 * command ends in runTool, which turns a non-zero exit status into a base::Error.
 */
#include "support/MediaFiles.h"

#include "base/Error.h"

namespace support {
namespace {

using base::formatText;

// The arguments must begin with an input, because the `-f lavfi` before them applies to that input
// alone.
void runFfmpeg(const std::string& arguments, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    runTool(formatText("ffmpeg -nostdin -v error -y -f lavfi {} '{}'", arguments, file.string()));
}

} // namespace

void runTool(const std::string& command) {
    if (std::system(command.c_str()) != 0)
        throw base::Error("Failed: {}", command);
}

void makePicture(const std::filesystem::path& file, const std::string& colour, int width, int height) {
    runFfmpeg(formatText("-i color={}:size={}x{},format=rgba -frames:v 1", colour, width, height), file);
}

void makeTone(const std::filesystem::path& file, double seconds) {
    runFfmpeg(formatText("-i sine=441:duration={} -af 'pan=stereo|c0=c0|c1=c0' -b:a 192k", seconds), file);
}

// The concat filter joins 10 red and 10 blue frames, which together last as long as the tone.
void makeVideo(const std::filesystem::path& file) {
    runFfmpeg("-i color=red:size=64x48:duration=0.5:rate=20 -f lavfi -i color=blue:size=64x48:duration=0.5:rate=20 "
              "-f lavfi -i sine=441:duration=1 -filter_complex '[0][1]concat' -pix_fmt yuv420p",
              file);
}

} // namespace support
