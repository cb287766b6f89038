/*
 * Defines what the tests share: printing of values, the places of build and source folders, and
 * objects that undo their effect when they are destroyed. The PrintTo overloads are in namespace
 * base because GoogleTest finds them through the argument's namespace.
 */
#include "support/Prelude.h"

#include "platform/io/Files.h"

namespace base {

void PrintTo(const Value& value, std::ostream* out) {
    try {
        *out << toJson(value);
    } catch (const Error&) {
        *out << value.toText();
    }
}

void PrintTo(const Record& record, std::ostream* out) {
    PrintTo(Value(record), out);
}

void PrintTo(Enum constant, std::ostream* out) {
    *out << constant.family().name() << "::" << constant.name();
}

} // namespace base

namespace support {
std::filesystem::path buildFolder() {
#ifdef __EMSCRIPTEN__
    // The running program is node: the browser build's tests run in their own folder of the build.
    return std::filesystem::current_path().parent_path();
#else
    // Drops the program's name and then its folder: /build/tests/unit gives /build.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
#endif
}

std::filesystem::path testSource(const std::filesystem::path& relative) {
    // Only the sources folder has to exist here; the relative part is appended unchecked.
    return std::filesystem::canonical(buildFolder() / "tests/sources") / relative;
}

std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const base::Error& error) {
        return error.what();
    }
    return "no error";
}

CapturedLog::CapturedLog()
    : previous(base::Log::redirect([this](base::LogChannel, const std::string& line) { lines.push_back(line); })) {}

CapturedLog::~CapturedLog() {
    // Captures that overlap must end in reverse order, or an older sink comes back too early.
    base::Log::redirect(previous);
}

TemporaryFolder::TemporaryFolder() : path(platform::makeTemporaryFolder("larkmont-test")) {}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace support
