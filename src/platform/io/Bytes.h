/// Raw data as read from a file, an archive or the network.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// The text of a UTF-8 file, without the byte order mark that some editors put first.
inline std::string_view asFileText(ByteView bytes) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const auto text = asText(bytes);
    return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

} // namespace platform
