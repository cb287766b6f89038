/// Upper bounds on what outside data may make the game allocate.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::limits {

constexpr std::size_t megabyte = 1024 * 1024;

constexpr std::size_t download = 16 * megabyte;
constexpr std::size_t videoDownload = 256 * megabyte;
constexpr std::size_t zipEntry = 64 * megabyte;
/// About twenty minutes of stereo sound.
constexpr std::size_t decodedSound = 256 * megabyte;
/// The longest side of a picture or a video frame, in pixels.
constexpr int pictureSide = 8192;
/// The pixels of downloaded pictures that may be decoded or wait to be shown at one time: 256 MB of them.
constexpr std::int64_t downloadedPicturesInFlight = 64 * megabyte;

} // namespace platform::limits
