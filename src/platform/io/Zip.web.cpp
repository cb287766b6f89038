/*
 * Parses the directory of a zip archive once, in the constructor, and unpacks single entries on
 * demand. findDirectoryEnd locates the end record, readDirectory follows it to the list of
 * entries, and read uses an entry's offset to reach its bytes in the caller's content. Broken
 * structure is thrown as Malformed inside and leaves the class as an error with the archive's
 * name. Sizes and checksums come from the directory, not from the local headers.
 */
#include "platform/io/Zip.h"

#include "platform/Prelude.h"
#include "platform/io/Limits.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#define STBI_NO_STDIO
#include <stb_image.h>
#pragma GCC diagnostic pop

// The page reads archives itself: their directory here, and their compressed entries with the raw inflater of the
// picture decoder, since the browser's decompression would answer only later.
namespace platform {
namespace {

// The marks are written as Reader::four returns them: the bytes 50 4b 05 06 in the file give
// 0x06054b50.
constexpr std::uint32_t directoryEndMark = 0x06054b50;
constexpr std::uint32_t directoryEntryMark = 0x02014b50;
constexpr std::uint32_t localEntryMark = 0x04034b50;
// The sizes cover the fixed part of each record, and names, extra fields and comments follow it.
constexpr std::size_t directoryEndSize = 22;
constexpr std::size_t directoryEntrySize = 46;
constexpr std::size_t localEntrySize = 30;
constexpr std::uint16_t stored = 0;
constexpr std::uint16_t deflated = 8;
// A bit of the flags, whereas the two values above are whole method numbers.
constexpr std::uint16_t encrypted = 1;
constexpr std::size_t inflaterPadding = 8;

struct Entry {
    std::string name;
    std::uint16_t flags;
    std::uint16_t method;
    std::uint32_t checksum;
    std::uint32_t packedSize;
    std::uint32_t size;
    std::uint32_t localOffset;
};

// Carries no text, because the code that finds the damage does not know the archive's name. The
// constructor and read catch it and add that.
struct Malformed {};

/// Little-endian numbers at an offset, each read checked against the end.
struct Reader {
    ByteView bytes;

    std::uint32_t number(std::size_t at, int size) const {
        if (at + size > bytes.size())
            throw Malformed{};
        std::uint32_t value = 0;
        // Goes from the last byte to the first, so the last ends up highest: 1e 00 gives 0x001e,
        // which is 30.
        for (int index = size - 1; index >= 0; --index)
            value = value << 8 | bytes[at + index];
        return value;
    }
    std::uint16_t two(std::size_t at) const { return static_cast<std::uint16_t>(number(at, 2)); }
    std::uint32_t four(std::size_t at) const { return number(at, 4); }
    std::string text(std::size_t at, std::size_t size) const {
        if (at + size > bytes.size())
            throw Malformed{};
        return std::string(asText(bytes.subspan(at, size)));
    }
};

// Searches backwards, so the mark nearest to the end of the file wins.
std::size_t findDirectoryEnd(const Reader& reader) {
    const std::size_t size = reader.bytes.size();
    if (size < directoryEndSize)
        throw Malformed{};
    // The end record may be followed by a comment of up to 65535 bytes.
    const std::size_t earliest = size > directoryEndSize + 0xFFFF ? size - directoryEndSize - 0xFFFF : 0;
    // The test comes before the decrement, so the start is one too high on purpose. With 100 bytes
    // `at` begins as 79, the first offset read is 78 and the last is 0.
    for (std::size_t at = size - directoryEndSize + 1; at-- > earliest;)
        if (reader.four(at) == directoryEndMark)
            return at;
    throw Malformed{};
}

std::vector<Entry> readDirectory(ByteView content) {
    const Reader reader{content};
    const std::size_t end = findDirectoryEnd(reader);
    // The end record holds the number of entries at offset 10 and the position of the directory at
    // offset 16.
    const std::uint16_t count = reader.two(end + 10);
    std::size_t at = reader.four(end + 16);
    std::vector<Entry> entries;
    for (std::uint16_t index = 0; index < count; ++index) {
        if (reader.four(at) != directoryEntryMark)
            throw Malformed{};
        const std::uint16_t nameSize = reader.two(at + 28);
        // The values fill Entry in the order of its fields, so the two must change together.
        entries.push_back({reader.text(at + directoryEntrySize, nameSize), reader.two(at + 8), reader.two(at + 10),
                           reader.four(at + 16), reader.four(at + 20), reader.four(at + 24), reader.four(at + 42)});
        // The extra field and the comment are skipped unread, but their lengths count towards the
        // next record. A name of 9 bytes with an extra field of 24 and no comment puts it 46 + 9 +
        // 24 = 79 bytes on.
        at += directoryEntrySize + nameSize + reader.two(at + 30) + reader.two(at + 32);
    }
    return entries;
}

// Computes the CRC-32 that zip stores, one byte at a time through a table that is built on the
// first call.
std::uint32_t checksumOf(ByteView bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t index = 0; index < 256; ++index) {
            std::uint32_t value = index;
            // Eight steps work out in advance what the eight bits of one byte do to the checksum.
            // The shift binds tighter than the exclusive or.
            for (int bit = 0; bit < 8; ++bit)
                value = value & 1 ? 0xEDB88320 ^ value >> 1 : value >> 1;
            values[index] = value;
        }
        return values;
    }();
    std::uint32_t checksum = 0xFFFFFFFF;
    for (const std::uint8_t byte : bytes)
        checksum = table[(checksum ^ byte) & 0xFF] ^ checksum >> 8;
    // The final inversion undoes the starting value when there are no bytes, so an empty entry has
    // the checksum 0.
    return ~checksum;
}

} // namespace

struct ZipArchive::Handle {
    // A view of the caller's bytes, which read goes back to for every entry.
    ByteView content;
    std::vector<Entry> entries;

    // Names must match exactly, and of two equal names the first in the directory is found. The
    // pointer stays valid because the entries do not change after the constructor.
    const Entry* find(const std::string& name) const {
        const auto entry =
            std::find_if(entries.begin(), entries.end(), [&](const Entry& it) { return it.name == name; });
        return entry == entries.end() ? nullptr : &*entry;
    }
};

ZipArchive::ZipArchive(ByteView content, std::string name) : name(std::move(name)), handle(std::make_unique<Handle>()) {
    if (content.empty())
        throw Error("Cannot read the archive {}: it is empty", this->name);
    handle->content = content;
    try {
        handle->entries = readDirectory(content);
    } catch (const Malformed&) {
        // Replaces an exception that holds no text, and `this->name` is needed because the
        // parameter was moved from.
        throw Error("Cannot read the archive {}: Not a zip archive", this->name);
    }
}

ZipArchive::~ZipArchive() = default;

std::vector<std::string> ZipArchive::entryNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : handle->entries)
        names.push_back(entry.name);
    return names;
}

bool ZipArchive::contains(const std::string& entry) const {
    return handle->find(entry);
}

Bytes ZipArchive::read(const std::string& entryName) const {
    const auto failure = [&](std::string_view reason) {
        return Error("Cannot read {} of the archive {}: {}", entryName, name, reason);
    };
    const Entry* entry = handle->find(entryName);
    if (!entry)
        throw failure("No such file");
    // Must come before the buffer is allocated, because the size is only what the directory
    // claims.
    if (entry->size > limits::zipEntry)
        throw failure("it is too large");
    if (entry->flags & encrypted || (entry->method != stored && entry->method != deflated))
        throw failure("Compression method not supported");

    Bytes content(entry->size);
    try {
        const Reader reader{handle->content};
        if (reader.four(entry->localOffset) != localEntryMark)
            throw Malformed{};
        // The local header has its own name and extra lengths, and its extra field may differ from
        // the directory's. For an entry at offset 0 with a name of 9 bytes and an extra field of
        // 28, the data starts at 30 + 9 + 28 = 67.
        const std::size_t start = entry->localOffset + localEntrySize + reader.two(entry->localOffset + 26) +
                                  reader.two(entry->localOffset + 28);
        if (start + entry->packedSize > handle->content.size())
            throw Malformed{};
        const ByteView packed = handle->content.subspan(start, entry->packedSize);
        // A stored entry whose two sizes differ falls through to the last branch and counts as
        // damaged.
        if (entry->method == stored && packed.size() == content.size()) {
            std::copy(packed.begin(), packed.end(), content.begin());
        } else if (entry->method == deflated) {
            // The inflater fails on a stream that ends exactly at the end of its input, so it gets a few zeros more.
            // Nothing is written past the size that the directory gives, so a longer entry fails here.
            Bytes padded(packed.begin(), packed.end());
            padded.resize(padded.size() + inflaterPadding);
            const int made = stbi_zlib_decode_noheader_buffer(
                reinterpret_cast<char*>(content.data()), static_cast<int>(content.size()),
                reinterpret_cast<const char*>(padded.data()), static_cast<int>(padded.size()));
            // The inflater returns the number of bytes written, or -1 on failure, so a stream that
            // ends too early is caught here as well.
            if (made != static_cast<int>(content.size()))
                throw Malformed{};
        } else {
            throw Malformed{};
        }
    } catch (const Malformed&) {
        throw failure("it is damaged");
    }
    // Catches changed bytes that still have the right length, for stored and deflated entries
    // alike.
    if (checksumOf(content) != entry->checksum)
        throw failure("it is damaged");
    return content;
}

} // namespace platform
