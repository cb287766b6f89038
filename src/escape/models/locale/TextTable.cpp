/*
 * Turns a semicolon-separated file of quoted cells into one key-to-text map per language. The text
 * is cut into lines and checked as a whole first, then each wanted language reads its own column
 * through all rows. The pieces are views into the caller's text until a cell is copied into a map.
 */
#include "escape/models/locale/TextTable.h"

#include "devkit/utils/PlatformUtils.h"

namespace escape {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view keyColumnHeader = R"("";)";
// Includes the quotes, so a semicolon inside a text does not split it: "k";"a;b" gives two cells.
constexpr std::string_view cellSeparator = R"(";")";

std::vector<std::string_view> splitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
        pieces.push_back(text.substr(0, end));
    // The rest is added even when empty, so there is at least one piece and lines[0] or cells[0]
    // can be read.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> linesOf(std::string_view csv) {
    // A mark left in place would keep the first line from matching the key column header.
    if (csv.starts_with(byteOrderMark))
        csv.remove_prefix(byteOrderMark.size());
    return splitAt(csv, PlatformUtils::getLineSeparator(csv));
}

std::string unquoted(std::string_view cell) {
    return replaceAll(cell, "\"", "");
}

/// A row that is too short for the column takes its first text.
LocaleMap readColumn(const std::vector<std::string_view>& lines, size_t column) {
    LocaleMap texts;
    // Skips the header and the last piece, which is the empty rest after the closing line break.
    for (size_t line = 1; line + 1 < lines.size(); ++line) {
        const auto cells = splitAt(lines[line], cellSeparator);
        const std::string key = unquoted(cells[0]);
        if (column >= cells.size())
            logd(formatText("Missing text on line: {}, on param: {}", line + 1, key));
        // Column 3 in a row with a key and two texts falls back to cell 1; a row with only a key
        // gives an empty text.
        const size_t cell = column < cells.size() ? column : 1;
        texts[key] = cell < cells.size() ? replaceAll(unquoted(cells[cell]), "<br>", "\n") : "";
    }
    return texts;
}

bool isQuotedRow(std::string_view line) {
    // The length check keeps a lone quote from passing as both the opening and the closing one.
    return line.size() >= 2 && line.front() == '"' && line.back() == '"';
}

/// A file that is not a table would show every text of its screens blank.
void checkIsTable(const std::vector<std::string_view>& lines) {
    if (!lines[0].starts_with(keyColumnHeader) || !isQuotedRow(lines[0]) || lines[0].size() <= keyColumnHeader.size())
        throw Error("it is not a table of texts: its first line names no language");
    for (size_t line = 1; line + 1 < lines.size(); ++line)
        if (!lines[line].empty() && !isQuotedRow(lines[line]))
            throw Error("it is not a table of texts: line {} is not a row of quoted cells", line + 1);
}

} // namespace

TextTable TextTable::parse(std::string_view csv, const std::vector<std::string>& excludedCodes) {
    const auto lines = linesOf(csv);
    checkIsTable(lines);
    const auto header = lines[0].substr(keyColumnHeader.size());

    TextTable table;
    size_t column = 0;
    for (const auto& code : split(unquoted(header), ';')) {
        // Counted before any skip, so that the number still matches the file's column: with en
        // excluded from en;de, de stays column 2.
        ++column;
        if (ranges::count(excludedCodes, code) > 0 || table.textsByCode.contains(code))
            continue;
        table.codes.push_back(code);
        table.textsByCode[code] = readColumn(lines, column);
    }
    return table;
}

} // namespace escape
