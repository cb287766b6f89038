/// Pictures, sounds and videos made for a test, by programs other than ours.
#pragma once

#include <filesystem>
#include <string>

namespace support {

/// Runs a shell command, and throws when it fails.
void runTool(const std::string& command);

/// A PNG or a JPEG, by the file's extension, of one colour such as "red" or "0xFF000080".
void makePicture(const std::filesystem::path& file, const std::string& colour, int width, int height);

/// An MP3 of a steady tone whose peaks are at an eighth of the full range.
void makeTone(const std::filesystem::path& file, double seconds);

/// An MP4 of 64x48 pixels with the same tone: red for half a second, then blue for half a second.
void makeVideo(const std::filesystem::path& file);

} // namespace support
