/*
 * Collects baked files by a pattern, and turns an Error that comes after acceptance into a
 * finding.
 */
#include "fuzz/Reader.h"

#include "platform/Runtime.h"
#include "platform/io/Files.h"

#include <regex>
#include <set>

namespace fuzz {

Texts bakedFiles(const char* pattern) {
    const std::filesystem::path& folder = runtime().options().appDir;
    // The pattern must match the whole path relative to the folder, not just a part of it.
    const std::regex wanted(pattern);
    // Sorted, because a directory is walked in no fixed order.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (std::regex_match(entry.path().lexically_relative(folder).string(), wanted))
            files.insert(entry.path());

    Texts contents;
    for (const auto& file : files)
        contents.emplace_back(asText(readFile(file)));
    return contents;
}

void mustNotThrow(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        // A logic_error is not an Error, so the entry point does not take it for a refusal.
        throw std::logic_error(formatText("Accepted, and then: {}", error.what()));
    }
}

} // namespace fuzz
