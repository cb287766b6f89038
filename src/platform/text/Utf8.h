/// Stepping through UTF-8 text by whole characters; offsets count bytes.
#pragma once

#include <string_view>

namespace platform::utf8 {

constexpr bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Where the character after the one at `offset` begins; the end of the text at the most.
constexpr std::size_t next(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return text.size();
    do
        ++offset;
    while (offset < text.size() && isContinuation(text[offset]));
    return offset;
}

/// Where the character before `offset` begins; 0 at the least.
constexpr std::size_t previous(std::string_view text, std::size_t offset) {
    while (offset > 0) {
        if (!isContinuation(text[--offset]))
            break;
    }
    return offset;
}

constexpr char32_t characterAt(std::string_view text, std::size_t offset) {
    const auto bytes = text.substr(offset, next(text, offset) - offset);
    const unsigned leadBits = bytes.size() == 1 ? 0xFF : bytes.size() <= 4 ? 0x7F >> bytes.size() : 0;
    char32_t character = bytes.front() & leadBits;
    for (const char byte : bytes.substr(1))
        character = character << 6 | (byte & 0x3F);
    return character;
}

/// The first `count` characters.
constexpr std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        end = next(text, end);
    return text.substr(0, end);
}

} // namespace platform::utf8
