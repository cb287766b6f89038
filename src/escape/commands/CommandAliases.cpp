#include "escape/commands/CommandAliases.h"

#include "escape/commands/common/RunAliasedCommand.h"

namespace escape {
namespace {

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

void CommandAliases::add(const std::string& alias, Class commandClass) {
    classes[alias] = commandClass;
}

Class CommandAliases::lookUp(const std::string& alias) const {
    const auto found = classes.find(alias);
    if (found == classes.end())
        throw Error("Command alias '{}' is not registered", alias);
    return found->second;
}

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
    RunAliasedCommand::run(context, commandClass(), data);
}

} // namespace escape
