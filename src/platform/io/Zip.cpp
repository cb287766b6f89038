/*
 * Reads entries through libzip from bytes that stay with the caller. The constructor wraps the
 * bytes in a source and opens the archive read-only, and the other methods query that one handle.
 * Failures become errors with the archive's name, and read adds the entry's name.
 */
#include "platform/io/Zip.h"

#include "platform/Prelude.h"
#include "platform/io/Limits.h"
#include "platform/io/Owned.h"

#include <zip.h>

namespace platform {

struct ZipArchive::Handle {
    Owned<zip_t, zip_discard> zip;
};

// The parameter has been moved from, so the messages below use the member.
ZipArchive::ZipArchive(ByteView content, std::string name) : name(std::move(name)), handle(std::make_unique<Handle>()) {
    if (content.empty())
        throw Error("Cannot read the archive {}: it is empty", this->name);

    zip_error_t failure;
    zip_error_init(&failure);
    const Owned<zip_error_t, zip_error_fini> failureText(&failure);
    // The 0 tells libzip not to free the caller's bytes.
    zip_source_t* source = zip_source_buffer_create(content.data(), content.size(), 0, &failure);
    handle->zip.reset(source ? zip_open_from_source(source, ZIP_RDONLY, &failure) : nullptr);
    if (!handle->zip) {
        // An opened archive owns its source. When opening fails the source is still ours to free,
        // and freeing null does nothing.
        zip_source_free(source);
        throw Error("Cannot read the archive {}: {}", this->name, zip_error_strerror(&failure));
    }
}

ZipArchive::~ZipArchive() = default;

std::vector<std::string> ZipArchive::entryNames() const {
    std::vector<std::string> names;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(handle->zip.get(), 0));
    // An entry whose name libzip cannot give is skipped, so there may be fewer names than entries.
    for (zip_uint64_t index = 0; index < count; ++index)
        if (const char* entry = zip_get_name(handle->zip.get(), index, 0))
            names.emplace_back(entry);
    return names;
}

bool ZipArchive::contains(const std::string& entry) const {
    return zip_name_locate(handle->zip.get(), entry.c_str(), 0) >= 0;
}

Bytes ZipArchive::read(const std::string& entry) const {
    const auto failure = [&](std::string_view reason) {
        return Error("Cannot read {} of the archive {}: {}", entry, name, reason);
    };
    zip_t* zip = handle->zip.get();
    zip_stat_t stat;
    if (zip_stat(zip, entry.c_str(), 0, &stat) != 0)
        throw failure(zip_strerror(zip));
    // Checked before the buffer is allocated, since the size is only what the archive claims.
    if (stat.size > limits::zipEntry)
        throw failure("it is too large");
    // Opening by the index from the stat call reads the very entry whose size was checked.
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(zip, stat.index, 0));
    if (!file)
        throw failure(zip_strerror(zip));

    // The checksum is only compared on reading past the end, which also finds an entry longer than it claims.
    Bytes content(stat.size);
    std::uint8_t beyond = 0;
    // A short read, a failed read (-1) and a byte beyond the claimed size all count as damage.
    if (zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw failure("it is damaged");
    return content;
}

} // namespace platform
