/// What every test file uses.
#pragma once

#include "base/Prelude.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace base {

void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Record& record, std::ostream* out);
void PrintTo(Enum constant, std::ostream* out);

} // namespace base

namespace support {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The folder with the programs and app/.
std::filesystem::path buildFolder();

/// A file or folder below tests/.
std::filesystem::path testSource(const std::filesystem::path& relative);

/// The text of the error that an action throws, or "no error".
std::string errorOf(const std::function<void()>& action);

/// Collects the lines of every log channel while it lives.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog();

    std::vector<std::string> lines;

private:
    base::Log::Sink previous;
};

/// An empty folder that is removed with its content.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path path;
};

} // namespace support
