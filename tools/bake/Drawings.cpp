/*
 * Expands drawings into plain elements by working out their params, loops, conditions and uses.
 * read sends a file's root through repeat, which runs loops, to add, which sets definitions apart
 * from what is drawn, and on to instantiate, which fills in an element and goes back to repeat for
 * its children. A use continues in copyTarget, in the scope of the file that holds its target.
 * Definitions are gathered under names made from their contents, and withDefinitions later puts
 * those that a piece of markup needs in front of it. Opened files and finished definitions are
 * kept between reads.
 */
#include "Drawings.h"

#include "Cache.h"
#include "Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

namespace bake {

// byId points into root, so a file must not be copied or have its tree changed once it is indexed.
struct Drawings::File {
    fs::path path;
    Element root;
    // An id may occur more than once, for example for a gradient and for a drawing. find chooses
    // between them.
    std::multimap<std::string, const Element*> byId;
    /// The kit files that it sees, nearest first.
    std::vector<fs::path> kits;
    /// The params on its own root and on those of its kits.
    mutable std::optional<Attributes> params;

    void index(const Element& element) {
        if (element.has("id"))
            byId.emplace(element.get("id"), &element);
        for (const auto& child : element.children)
            index(child);
    }
};

// Scopes form a chain through parent, by plain pointers to scopes further up the call stack. A
// scope must not outlive the one it was made from.
struct Drawings::Scope {
    const File* file;
    const Scope* parent = nullptr;
    size_t seed = 0;
    int depth = 0;
    /// Params and loop names, and under "#id" the names of the definitions met so far.
    Attributes names = {};

    Scope inner() const { return {file, this, seed, depth + 1}; }

    // The innermost name wins, and the file's params come last. Needs file->params to be set,
    // which scopeOf sees to. Gives null for an unknown name.
    const std::string* lookUp(const std::string& name) const {
        const Attributes& outermost = *file->params;
        for (const Scope* scope = this; scope; scope = scope->parent)
            if (const auto found = scope->names.find(name); found != scope->names.end())
                return &found->second;
        const auto found = outermost.find(name);
        return found == outermost.end() ? nullptr : &found->second;
    }
};

// The file belongs to the element, because names and references inside it are looked up from
// there.
struct Drawings::Target {
    const File* file;
    const Element* element;
};

namespace {

constexpr int deepestNesting = 200;
constexpr std::string_view namePrefix = "_d";
// The prefix and 16 digits of the digest. withDefinitions cuts names out of markup by this length,
// so all of them must have it.
constexpr size_t nameLength = 18;

/// A mistake that already names its line, which the elements around it need not repeat.
struct PlacedMistake : Mistake {
    using Mistake::Mistake;
};

// These are not drawn where they stand but referred to by others.
bool isDefinition(const Element& element) {
    static const std::set<std::string> tags{"linearGradient", "radialGradient", "pattern", "filter",
                                            "clipPath",       "mask",           "marker"};
    return tags.contains(element.tag);
}

std::pair<std::string, std::string> nameAndValue(const std::string& param) {
    // Only the first sign separates, so `a=b=c` gives a the value b=c.
    const size_t sign = param.find('=');
    if (sign == std::string::npos)
        throw Mistake("the param '" + param + "' has no value");
    return {param.substr(0, sign), param.substr(sign + 1)};
}

struct Loop {
    std::string counter;
    std::vector<std::string> names;
    std::vector<std::string> items;

    // The header `i:x,y in ITEMS` has the counter i and the names x and y. Without a colon there
    // is no counter.
    explicit Loop(const std::string& header) {
        const size_t in = header.find(" in ");
        if (in == std::string::npos)
            throw Mistake("a loop reads: NAME in ITEMS");
        const auto counterAndNames = split(header.substr(0, in), ':');
        counter = counterAndNames.size() > 1 ? counterAndNames[0] : "";
        names = split(counterAndNames.back(), ',');
        items = enumerate(header.substr(in + 4));
    }

    Attributes namesAt(size_t turn) const {
        // A single name takes its item whole, commas included. With the names x and y, the item
        // `3,4` gives x 3 and y 4. The counter starts at 0.
        const auto values = names.size() > 1 ? split(items[turn], ',') : std::vector{items[turn]};
        if (values.size() != names.size())
            throw Mistake(fmt::format("'{}' is not {} values", items[turn], names.size()));
        Attributes bound{{counter, std::to_string(turn)}};
        for (size_t i = 0; i < names.size(); ++i)
            bound[names[i]] = values[i];
        return bound;
    }
};

bool declares(const Element& element, const std::string& name) {
    return std::ranges::any_of(words(element.get("params")), [&](const auto& p) { return p.starts_with(name + "="); });
}

/// Turns a use's `x` and `y` into a transform, unless its target has a meaning of its own for them.
void placeByTransform(Attributes& attributes, const Element& target) {
    // Takes the axis out of the attributes, so that it does not reach the copy as well. If the
    // target declares a param of that name, it stays there for instantiate to find.
    const auto take = [&](const std::string& axis) {
        auto entry = declares(target, axis) ? Attributes::node_type() : attributes.extract(axis);
        return entry ? entry.mapped() : "0";
    };
    const std::string x = take("x"), y = take("y");
    // Goes after the use's own transform, so the shift happens within it. An x of 10 alone adds
    // translate(10 0).
    if (x != "0" || y != "0")
        attributes["transform"] += fmt::format(" translate({} {})", x, y);
}

/// A symbol with a view box is a viewport of its own; any other is a plain group.
Element groupOf(Element symbol) {
    // The viewport becomes the only child, so that the group around it can keep the other
    // attributes, such as the transform. A missing width or height is taken from the view box.
    if (symbol.tag == "symbol" && symbol.has("viewBox")) {
        const Rect box = Rect::parse(symbol.get("viewBox"));
        Element viewport{"svg",
                         {{"viewBox", symbol.get("viewBox")},
                          {"overflow", "visible"},
                          {"width", symbol.get("width", std::to_string(box.width))},
                          {"height", symbol.get("height", std::to_string(box.height))}},
                         std::move(symbol.children),
                         "",
                         symbol.place};
        symbol.children = {std::move(viewport)};
    }
    symbol.tag = "g";
    symbol.erase({"viewBox", "width", "height"});
    return symbol;
}

} // namespace

Drawings::Drawings(fs::path assets) : assets(std::move(assets)) {}

// Has to stand where File is complete, since the opened files are owned through unique_ptr.
Drawings::~Drawings() = default;

Element Drawings::read(const fs::path& path) {
    const File& file = open(path);
    std::vector<Element> drawn;
    Scope scope = scopeOf(file);
    // The root may have a loop or a condition like any other element, so it can yield no drawing
    // or several.
    repeat(file.root, scope, drawn);
    if (drawn.size() != 1)
        throw Mistake(path.string() + ": the root must be drawn exactly once");
    // Has to come before groupOf, which removes the view box. A `box` that the root states itself
    // is kept.
    if (drawn[0].has("viewBox"))
        drawn[0].attributes.emplace("box", drawn[0].get("viewBox"));
    return groupOf(std::move(drawn[0]));
}

std::vector<Element> Drawings::readFolder(const fs::path& folder) {
    std::vector<Element> roots;
    for (const auto& path : filesIn(folder, ".svg"))
        roots.push_back(read(path));
    return roots;
}

std::string Drawings::withDefinitions(const std::string& markup) const {
    // A name starts right after the sign and has a fixed length, so markup can be searched as text
    // without parsing it.
    const std::string marker = fmt::format("#{}", namePrefix);
    std::set<std::string> included;
    std::string needed;
    const auto include = [&](const std::string& text) {
        for (size_t found = text.find(marker); found != std::string::npos; found = text.find(marker, found + 1))
            if (const auto name = text.substr(found + 1, nameLength); included.insert(name).second)
                needed += definitions.at(name);
    };
    include(markup);
    include(needed); // Searching on through the text as it grows reaches the definitions of definitions.
    return "<defs>" + needed + "</defs>" + markup;
}

const Drawings::File& Drawings::open(const fs::path& untidyPath) {
    // The tidy path is the key, so a file reached by different spellings is read once and its
    // elements have one address each.
    const fs::path path = untidyPath.lexically_normal();
    if (const auto known = files.find(path); known != files.end())
        return *known->second;
    auto file = std::make_unique<File>(File{path, Element::read(path), {}, {}, {}});
    // The file is already in its final place on the heap, so the pointers of the index stay valid
    // when its owner moves into the map.
    file->index(file->root);
    // Climbs from the file's folder to the assets. For assets/a/b/x.svg the kits are those in
    // assets/a/b/kit, assets/a/kit and assets/kit. The second test ends the climb for a file
    // outside the assets.
    for (fs::path folder = path.parent_path();; folder = folder.parent_path()) {
        std::ranges::copy(filesIn(folder / "kit", ".svg"), std::back_inserter(file->kits));
        if (folder == assets || folder == folder.parent_path())
            break;
    }
    return *(files[path] = std::move(file));
}

Drawings::Scope Drawings::scopeOf(const File& file) {
    const Scope scope{&file};
    if (file.params)
        return scope;
    // lookUp reads the params while they are being filled, so they must exist before the loop.
    file.params.emplace();
    // Later params replace earlier ones, so a nearer kit overrides an outer one and the file
    // overrides both. For the same reason a value can use params from further out, or from earlier
    // in its own list.
    std::vector<fs::path> outermostFirst(file.kits.rbegin(), file.kits.rend());
    outermostFirst.push_back(file.path);
    const Lookup lookup = [&](const std::string& name) { return scope.lookUp(name); };
    for (const auto& path : outermostFirst) {
        const Element& root = open(path).root;
        at(root.place, [&] {
            for (const auto& param : words(root.get("params"))) {
                const auto [name, value] = nameAndValue(param);
                file.params->insert_or_assign(name, fillIn(value, lookup, 0));
            }
        });
    }
    return scope;
}

// `lamp.svg` means a file's root, `lamp.svg#bulb` an element in it or in its kits, and `#bulb` one
// in the referring file or its kits. Paths start from the folder of the referring file. The
// nearest matches come first.
std::vector<Drawings::Target> Drawings::candidates(const std::string& reference, const File& from) {
    const auto pathAndId = split(reference, '#');
    const File& named = pathAndId[0].empty() ? from : open(from.path.parent_path() / pathAndId[0]);
    if (pathAndId.size() == 1)
        return {{&named, &named.root}};
    std::vector<Target> found;
    const auto search = [&](const File& file) {
        for (auto [entry, end] = file.byId.equal_range(pathAndId[1]); entry != end; ++entry)
            found.push_back({&file, entry->second});
    };
    search(named);
    for (const auto& path : named.kits)
        search(open(path));
    return found;
}

bool Drawings::isMaterial(Target target) {
    // A use that stands for a gradient counts as a gradient. The bound ends a ring of uses that
    // point to each other; its last element is still a use, so the answer is no.
    for (int depth = 0; target.element->tag == "use" && depth < deepestNesting; ++depth) {
        const auto aliased = candidates(target.element->get("href"), *target.file);
        if (aliased.empty())
            return false;
        target = aliased[0];
    }
    return isDefinition(*target.element);
}

// Takes the nearest candidate of the wanted sort. If none fits, it takes the nearest one at all,
// and only a reference without candidates is a mistake.
Drawings::Target Drawings::find(const std::string& reference, const File& from, bool material) {
    const auto found = candidates(reference, from);
    if (found.empty())
        throw Mistake("nothing is drawn as '" + reference + "'");
    const auto fitting = std::ranges::find(found, material, [&](Target target) { return isMaterial(target); });
    return fitting == found.end() ? found[0] : *fitting;
}

void Drawings::repeat(const Element& source, Scope& outer, std::vector<Element>& siblings) try {
    if (!source.has("for"))
        return add(source, outer, siblings);
    // The header is worked out in the outer scope, so the items can depend on params but not on
    // the loop's own names.
    const Loop loop(resolve(source, "for", source.get("for"), outer));
    for (size_t turn = 0; turn < loop.items.size(); ++turn) {
        Scope scope = outer.inner();
        scope.names = loop.namesAt(turn);
        // Each turn has its own seed, so that random values differ from one copy to the next.
        scope.seed = std::hash<std::string>()(fmt::format("{} {}", outer.seed, turn));
        add(source, scope, siblings);
    }
} catch (const PlacedMistake&) {
    throw;
} catch (const Mistake& mistake) {
    throw PlacedMistake(source.place + ": " + mistake.what());
}

void Drawings::add(const Element& source, Scope& scope, std::vector<Element>& siblings) {
    if (source.tag == "style")
        throw Mistake("style sheets are not supported: use attributes");
    if (isDefinition(source)) {
        // The name goes into the surrounding scope, where later siblings and what they hold can
        // find it. A reference from further up does not see it there and is answered by
        // definitionFor from the file.
        scope.names["#" + resolve(source, "id", source.get("id"), scope)] = define(source, scope);
    } else if (source.tag == "defs") {
        // Other things in defs draw nothing here; a use reaches them through the file's index.
        for (const auto& child : source.children)
            if (isDefinition(child))
                repeat(child, scope, siblings);
    } else if (source.tag != "symbol") {
        if (auto element = instantiate(source, scope, {}))
            siblings.push_back(std::move(*element));
    }
}

// `given` holds what a use passes on. The order matters: params first, since the condition may
// need them, then the condition, then children and attributes. As a false condition ends the work
// before the children, a drawing may use itself as long as its `if` becomes 0 in time.
std::optional<Element> Drawings::instantiate(const Element& source, const Scope& outer, Attributes given) {
    if (outer.depth > deepestNesting)
        throw Mistake("a drawing contains itself");
    Scope scope = outer.inner();
    for (const auto& param : words(source.get("params"))) {
        const auto [name, value] = nameAndValue(param);
        // extract also takes the param out of `given`, so that it does not end up as an attribute
        // of the element. A default can use the params before it.
        auto chosen = given.extract(name);
        scope.names[name] = chosen ? chosen.mapped() : resolve(source, name, value, scope);
    }
    if (const auto condition = resolve(source, "if", source.get("if", "1"), scope);
        condition.empty() || condition == "0")
        return std::nullopt;

    // An element may refer to a definition that it holds itself, such as its own clip.
    std::vector<Element> children;
    for (const auto& child : source.children)
        repeat(child, scope, children);

    for (const auto& [name, value] : source.attributes) {
        if (name == "transform")
            given[name] += " " + resolve(source, name, value, scope);
        else if (name != "id" && name != "for" && name != "if" && name != "params" && !given.contains(name))
            given[name] = resolve(source, name, value, scope);
    }
    std::optional<Element> element = Element{source.tag, given, {}, resolve(source, "", source.text, scope), ""};
    // The target takes the place of the use, and the use's own children are then drawn after those
    // of the target.
    if (source.tag == "use" && !(element = copyTarget(std::move(given), scope)))
        return std::nullopt;
    // Later mistakes about a copy name the line of the use, not that of the target.
    element->place = source.place;
    std::ranges::move(children, std::back_inserter(element->children));
    return element;
}

std::optional<Element> Drawings::copyTarget(Attributes attributes, const Scope& scope) {
    const auto reference = attributes.extract("href");
    if (!reference)
        throw Mistake("a use has no href");
    const auto [file, target] = find(reference.mapped(), *scope.file, false);
    placeByTransform(attributes, *target);
    // The target starts from its own file's params and sees none of the caller's names; values
    // reach it as attributes only. Seed and depth carry on, so copies in different turns can vary
    // and endless nesting is still noticed.
    Scope home = scopeOf(*file);
    home.seed = scope.seed;
    home.depth = scope.depth;
    auto copy = instantiate(*target, home, attributes);
    if (!copy)
        return std::nullopt;
    // The root of a file becomes a group here just as in read, since Cutter divides nothing but
    // groups.
    if (copy->tag == "symbol" || target == &file->root)
        copy = groupOf(std::move(*copy));
    // A mark on the target counts only if the use has it too. Otherwise each copy of a movie would
    // declare that movie again.
    for (const char* mark : {"movie", "picture", "item", "anim", "hidden", "frame"})
        if (!attributes.contains(mark))
            copy->erase({mark});
    // Freezes the copy at one frame and drops children that are not shown in it. A whole file used
    // as a drawing is always frozen, at frame 0 unless `still` says otherwise.
    if (copy->has("still") || target == &file->root) {
        const int frame = int(number(copy->get("still", "0")));
        copy->erase({"still", "frames"});
        for (auto& child : std::exchange(copy->children, {}))
            if (auto shown = child.still(frame))
                copy->children.push_back(std::move(*shown));
    }
    return copy;
}

std::string Drawings::resolve(const Element& source, const std::string& name, const std::string& text,
                              const Scope& scope) {
    if (name == "placement")
        return text;
    std::string value = text;
    if (text.find('{') != std::string::npos) {
        const bool random = text.find("rand") != std::string::npos;
        // The seed mixes the scope's with the attribute and the element's tag, so two attributes
        // of one element get different random values while the same spot in the same scope repeats
        // its own.
        const size_t seed = random ? scope.seed ^ std::hash<std::string>()(name + source.openingTag()) : 0;
        value = fillIn(
            text, [&](const std::string& wanted) { return scope.lookUp(wanted); }, seed);
    }
    // On elements other than a use, href points to a definition, such as the gradient that another
    // one builds on. Embedded data stays as it is.
    if (name == "href" && source.tag != "use" && !value.starts_with("data:"))
        return "#" + definitionFor(value, scope);
    for (size_t start = value.find("url("); start != std::string::npos; start = value.find("url(", start)) {
        // Moving past the bracket lets the next search go on behind this reference, so one value
        // can hold several. `url(#glow)` keeps its brackets, and only #glow is exchanged.
        start += 4;
        const size_t length = value.find(')', start) - start;
        value.replace(start, length, "#" + definitionFor(value.substr(start, length), scope));
    }
    return value;
}

std::string Drawings::definitionFor(const std::string& reference, const Scope& scope) {
    // A value can pass through resolve twice, first as a param of a use and then where the target
    // fills it in. By then its reference has the final name and must be left alone.
    if (reference.starts_with('#') && definitions.contains(reference.substr(1)))
        return reference.substr(1);
    if (const std::string* local = scope.lookUp(reference))
        return *local;
    const auto [file, target] = find(reference, *scope.file, true);
    // A definition found through the files does not depend on who refers to it: it is made once,
    // in its own file's scope. The depth is passed on, so that a definition that leads back to
    // itself ends in a mistake.
    if (!sharedNames.contains(target)) {
        Scope home = scopeOf(*file);
        home.depth = scope.depth;
        sharedNames.emplace(target, define(*target, home));
    }
    return sharedNames.at(target);
}

std::string Drawings::define(const Element& source, const Scope& scope) {
    // A definition whose condition is false becomes an empty group, so that references to it still
    // find something.
    Element definition = instantiate(source, scope, {}).value_or(Element{"g", {}, {}, "", ""});
    // The name comes from the contents before the id is added, so equal definitions share a name
    // and emplace keeps one of them.
    const std::string name = fmt::format("{}{}", namePrefix, digest(definition.xml())).substr(0, nameLength);
    definition.attributes["id"] = name;
    definitions.emplace(name, definition.xml());
    return name;
}

} // namespace bake
