/*
 * Reads a command line into an alias and its data, finds the class for the alias and runs it in a
 * given context. The table of aliases is shared by the whole process, and so is the count of
 * nested lines.
 */
#include "escape/commands/CommandAliases.h"

#include "escape/commands/common/RunAliasedCommand.h"

namespace escape {
namespace {

/// As deep as actions may cause each other: beyond it, lines such as a hint that runs itself would never end.
constexpr int maxLineDepth = 100;
// Counts lines nested in each other, not lines run in sequence: it returns to 0 once the outermost
// one ends.
int linesRunning = 0;

// A word without a colon has no value, so its key is set to an empty Value.
Value valueOf(const std::vector<std::string>& wordParts, AliasLine::NullWord nullWord) {
    if (wordParts.size() < 2)
        return {};
    return wordParts[1] == "null" && nullWord == AliasLine::NullWord::EmptyText ? "" : wordParts[1];
}

} // namespace

CommandAliases& CommandAliases::instance() {
    static CommandAliases aliases;
    return aliases;
}

// Adding an alias again replaces its class.
void CommandAliases::add(const std::string& alias, Class commandClass) {
    classes[alias] = commandClass;
}

Class CommandAliases::lookUp(const std::string& alias) const {
    const auto found = classes.find(alias);
    if (found == classes.end())
        throw Error("Command alias '{}' is not registered", alias);
    return found->second;
}

// "item_interact id:corridor" gives the alias "item_interact" and a record whose id is "corridor".
// The alias is not looked up here, so an unknown one fails only when the line is run.
AliasLine AliasLine::parse(std::string_view line, NullWord nullWord) {
    const auto words = split(line, ' ');
    Record data;
    for (const auto& word : std::span(words).subspan(1)) {
        const auto parts = split(word, ':');
        data.set(parts[0], valueOf(parts, nullWord));
    }
    return {words[0], data.empty() ? Value() : Value(std::move(data))};
}

void AliasLine::executeIn(ICommandMapper& context) const {
    if (linesRunning >= maxLineDepth)
        return log(formatText("Cannot run '{}': command lines run each other without end.", alias));
    ++linesRunning;
    // The count must also drop when the command or the lookup of its alias throws, or later lines
    // would be refused too early.
    const ScopeExit finished([] { --linesRunning; });
    RunAliasedCommand::run(context, commandClass(), data);
}

} // namespace escape
