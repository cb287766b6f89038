/// The file format of the game's texts: a row for each key and a column for each language.
///
///     "";"en";"ru"
///     "alert_common_ok";"OK";"ОК"
///
/// There is no escaping. "<br>" is a line break, and the last row counts only when a line break ends it.
#pragma once

#include "escape/Prelude.h"

namespace escape {

using LocaleMap = std::unordered_map<std::string, std::string>;

struct TextTable {
    /// Throws when the text is not such a table.
    static TextTable parse(std::string_view csv, const std::vector<std::string>& excludedCodes);

    std::vector<std::string> codes; ///< in the header's order
    std::unordered_map<std::string, LocaleMap> textsByCode;
};

} // namespace escape
