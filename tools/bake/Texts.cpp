/*
 * Builds a table of quoted cells parted by semicolons, beginning with the header row.
 * `textTableOf` goes through the `.txt` files by name and stops at the first line that breaks a
 * rule, naming its place.
 */
#include "Texts.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

const std::vector<std::string> header{"", "en", "ru"};

std::string rowOf(const std::vector<std::string>& cells) {
    return fmt::format("\"{}\"\n", fmt::join(cells, "\";\""));
}

} // namespace

std::string textTableOf(const fs::path& folder) {
    std::string table = rowOf(header);
    std::map<std::string, std::string> placesByKey;
    for (const auto& path : filesIn(folder, ".txt")) {
        for (const auto& line : readLines(path)) {
            const auto cells = split(line.text, '|');
            if (cells.size() != header.size() || std::ranges::count(cells, "") > 0)
                throw Mistake(line.place + ": a line reads: key | English | Russian");
            // `rowOf` adds quotes without escaping, so one inside a cell would end it early.
            if (line.text.find('"') != std::string::npos)
                throw Mistake(line.place + ": a text cannot hold a double quote");
            // Keys must be unique across the whole folder. A failed insertion leaves the first
            // entry, whose place goes into the message.
            if (const auto [first, isNew] = placesByKey.emplace(cells[0], line.place); !isNew)
                throw Mistake(fmt::format("{}: '{}' is already at {}", line.place, cells[0], first->second));
            table += rowOf(cells);
        }
    }
    return table;
}

} // namespace bake
