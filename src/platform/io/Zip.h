/// Reading zip archives that are held in memory.
#pragma once

#include "platform/io/Bytes.h"

#include <memory>
#include <string>

namespace platform {

/// For one thread at a time. Damaged or oversized content throws an error that holds the archive's name.
class ZipArchive {
public:
    /// `content` is not copied and must outlive the archive.
    ZipArchive(ByteView content, std::string name);
    ~ZipArchive();

    /// Whole names, folders included, in the order in which they are stored.
    std::vector<std::string> entryNames() const;
    bool contains(const std::string& entry) const;
    Bytes read(const std::string& entry) const;

private:
    struct Handle;

    std::string name;
    std::unique_ptr<Handle> handle;
};

} // namespace platform
