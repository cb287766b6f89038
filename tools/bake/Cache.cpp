/*
 * Stores sets of files in a folder, one entry for each digest of inputs. fetch returns an entry
 * that unpack can read, and otherwise makes the files and stores them with pack. Each use renews
 * the entry's time, by which shrinkTo decides what to remove.
 */
#include "Cache.h"

#include <fmt/format.h>
#include <glib.h>
#include <zlib.h>

#include <algorithm>
#include <optional>
#include <sstream>

namespace bake {
namespace {

/// Each file is a line with its name, a line with its size and its packed size, and its deflated bytes.
std::string pack(const Files& files) {
    std::string entry;
    for (const auto& [name, bytes] : files) {
        // compressBound gives the worst case. compress2 then sets size to the real length, and
        // only that much is appended.
        uLongf size = compressBound(bytes.size());
        std::string packed(size, 0);
        compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), Z_BEST_SPEED);
        entry += fmt::format("{}\n{} {}\n", name, bytes.size(), size);
        entry.append(packed, 0, size);
    }
    // The empty line marks the end, so unpack can tell a whole entry from one cut short. A file's
    // name must therefore be neither empty nor hold a line break.
    return entry + "\n";
}

std::optional<Files> unpack(const std::string& entry) {
    constexpr uLongf bestRatio = 1100;
    std::istringstream stream(entry);
    Files files;
    for (std::string name; std::getline(stream, name);) {
        if (name.empty())
            return files;
        uLongf size = 0, packedSize = 0;
        // ignore skips the one line break after the sizes, so that tellg gives the start of the
        // packed bytes.
        if (!(stream >> size >> packedSize) || !stream.ignore())
            break;
        const auto start = size_t(stream.tellg());
        // These checks come before the allocation, so damaged sizes cannot ask for huge memory.
        // Deflate reaches about 1032 to 1 at best, so a greater claim is false. A failed tellg
        // gives -1, which turns into a huge start and is refused too.
        if (start > entry.size() || packedSize > entry.size() - start || size > packedSize * bestRatio)
            break;
        std::string& bytes = files[name] = std::string(size, 0);
        if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size,
                       reinterpret_cast<const Bytef*>(entry.data() + start), packedSize) != Z_OK)
            break;
        stream.seekg(std::streamoff(start + packedSize));
    }
    return std::nullopt;
}

} // namespace

std::string digest(std::string_view bytes) {
    g_autofree gchar* text =
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    return text;
}

fs::path Cache::defaultFolder() {
    const char* chosen = g_getenv("LARKMONT_BAKE_CACHE");
    return chosen ? fs::path(chosen) : fs::path(g_get_user_cache_dir()) / "larkmont-bake";
}

Files Cache::fetch(std::string_view inputs, const std::function<Files()>& make) const {
    const fs::path entry = folder / digest(inputs);
    std::error_code absent;
    // Renewing the time also tests whether the entry exists, since it fails for an absent one.
    fs::last_write_time(entry, fs::file_time_type::clock::now(), absent);
    if (!absent)
        if (auto files = unpack(readFile(entry)))
            return std::move(*files);
    Files files = make();
    // Reached for absent and for unreadable entries alike. If make throws, nothing is stored.
    writeFile(entry, pack(files));
    return files;
}

void Cache::shrinkTo(uintmax_t bytes) const {
    // Another build may be adding and removing entries meanwhile.
    std::error_code gone;
    std::vector<std::pair<fs::file_time_type, fs::path>> entries;
    for (const auto& entry : fs::directory_iterator(folder, gone))
        if (entry.path().filename().string().size() == digest("").size())
            entries.emplace_back(entry.last_write_time(gone), entry.path());
    std::ranges::sort(entries, std::greater());
    uintmax_t total = 0;
    for (const auto& [time, path] : entries) {
        const uintmax_t size = fs::file_size(path, gone);
        // Entries come newest first, and removed ones still count towards the total, so everything
        // older goes too. With sizes 5, 4, 3 and room for 8, the totals are 5, 9 and 12, and only
        // the first stays. An entry that has vanished is skipped before its invalid size is added.
        if (!gone && (total += size) > bytes)
            fs::remove(path, gone);
    }
}

} // namespace bake
