/*
 * Keeps one record per class and finds it by type or by name. The private enter() is the way into
 * both the name index and the ordered list: Package and the constructor call it, while recordOf()
 * adds to the type map alone. The name index and the list point into the type map, whose elements
 * stay at their addresses when an unordered_map grows.
 */
#include "framework/factory/ClassRegistry.h"

#include "base/Error.h"

namespace framework {
namespace {

template <class Kind>
ClassRecord valueKind(const char* name) {
    // The lambda ignores its arguments and gives a value-initialised Kind, such as 0 for int or an
    // empty string.
    return {classOf<Kind>, "", name, [](std::span<const Value>) { return Value(Kind{}); }};
}

// Both spellings share one key: "a::b::Name" and "a.b.Name" become "a.b.Name".
std::string dotted(std::string_view name) {
    return replaceAll(name, "::", ".");
}

} // namespace

std::string ClassRecord::qualifiedName() const {
    return package.empty() ? name : package + "::" + name;
}

std::string ClassRecord::displayText() const {
    return "[class " + name + "]";
}

construction::Argument construction::argumentAt(std::span<const Value> arguments, size_t index) {
    // Static because Argument keeps only a reference, which must stay valid after this function
    // returns.
    static const Value none;
    return {index < arguments.size() ? arguments[index] : none};
}

void construction::throwNoConstructor(Class type, size_t argumentCount) {
    throw Error("{} has no public constructor for {} arguments", displayTextOf(type), argumentCount);
}

void ClassRegistry::Package::enter(Class type, ClassRecord::Constructor construct, std::string_view alias,
                                   std::string_view description) {
    registry.enter({type, path, type.name(), construct, std::string(alias), std::string(description)});
}

// Built on first use. The constructor must not reach instance() again, for example through
// qualifiedNameOf(), as re-entering the initialisation of a local static is undefined.
ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

ClassRegistry::ClassRegistry() {
    for (const auto& kind : {valueKind<std::string>("String"), valueKind<int>("int"), valueKind<unsigned>("uint"),
                             valueKind<double>("Number"), valueKind<bool>("Boolean"), valueKind<List>("Array"),
                             valueKind<Record>("Object"), ClassRecord{classOf<Class>, "", "Class"}})
        enter(kind);
}

void ClassRegistry::enter(ClassRecord record) {
    ClassRecord& stored = byType[record.type];
    const auto [named, isNew] = byDottedName.try_emplace(dotted(record.qualifiedName()), &stored);
    // The name already belongs to the record of another type.
    if (named->second != &stored)
        throw Error("Two classes are registered as '{}'", record.qualifiedName());
    // recordOf() may have filled this record earlier with the bare C++ name; it is overwritten in
    // place, so references handed out before then show the registered data.
    if (isNew) {
        stored = std::move(record);
        registered.push_back(&stored);
    }
}

const ClassRecord* ClassRegistry::find(std::string_view name) const {
    const auto found = byDottedName.find(dotted(name));
    return found == byDottedName.end() ? nullptr : found->second;
}

const ClassRecord& ClassRegistry::lookUp(std::string_view name) const {
    if (const ClassRecord* record = find(name))
        return *record;
    throw Error("Class '{}' is not registered", name);
}

const ClassRecord& ClassRegistry::recordOf(Class type) {
    ClassRecord& record = byType[type];
    // An empty type marks a record that operator[] has just created. It gets no name entry, so
    // find() does not see it.
    if (!record.type)
        record = {type, "", type.name()};
    return record;
}

std::string qualifiedNameOf(Class type) {
    return ClassRegistry::instance().recordOf(type).qualifiedName();
}

std::string displayTextOf(Class type) {
    return ClassRegistry::instance().recordOf(type).displayText();
}

} // namespace framework
