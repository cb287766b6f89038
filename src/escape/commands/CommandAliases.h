/// The short words by which walkthroughs, hints and the console name commands, and the lines in which they stand.
#pragma once

#include "escape/Prelude.h"

namespace escape {

class CommandAliases {
public:
    /// The one table of the process, filled from the command list during the start.
    static CommandAliases& instance();

    void add(const std::string& alias, Class commandClass);

    /// Throws for an alias that was never added.
    Class lookUp(const std::string& alias) const;

private:
    std::unordered_map<std::string, Class> classes;
};

/// "item_interact id:corridor": an alias, then key:value words. A value holds neither a space nor a colon.
struct AliasLine {
    /// What the value "null" stands for: itself in a hint, the empty text in a walkthrough.
    enum class NullWord { Literal, EmptyText };

    static AliasLine parse(std::string_view line, NullWord nullWord = NullWord::Literal);

    Class commandClass() const { return CommandAliases::instance().lookUp(alias); }
    /// Refuses, with a line in the log, a line that lines nested too deep have asked for.
    void executeIn(ICommandMapper& context) const;

    std::string alias;
    Value data; ///< a record of texts, or none for a line of one word
};

} // namespace escape
