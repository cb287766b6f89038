/// Reading and writing whole files; safe on any thread. Failures throw an error that names the file.
#pragma once

#include "platform/io/Bytes.h"

#include <filesystem>

namespace platform {

Bytes readFile(const std::filesystem::path& file);

/// Whether a file of the game's folders is known to be missing. In a browser those folders are on the page's server,
/// which only a request can ask, so nothing is known to be missing there.
bool isKnownToBeMissing(const std::filesystem::path& file);

/// Creates missing folders. A write that fails leaves the earlier content whole.
void writeFile(const std::filesystem::path& file, ByteView content);
void writeFile(const std::filesystem::path& file, std::string_view text);

/// A new, empty folder of the system's temporary folder, whose name starts with `prefix`. The caller removes it.
std::filesystem::path makeTemporaryFolder(std::string_view prefix);

} // namespace platform
