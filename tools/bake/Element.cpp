#include "Element.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace bake {
namespace {

class Places {
public:
    Places(const fs::path& path, const std::string& source) : file(path.string()) {
        for (size_t end = source.find('\n'); end != std::string::npos; end = source.find('\n', end + 1))
            lineEnds.push_back(ptrdiff_t(end));
    }

    std::string of(ptrdiff_t offset) const {
        return fmt::format("{}:{}", file, std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
    }

private:
    std::string file;
    std::vector<ptrdiff_t> lineEnds;
};

/// Editors keep their own notes under prefixed names, which mean nothing to the picture.
bool isForeign(std::string_view name) {
    return name.starts_with("xmlns") || name.find(':') != std::string_view::npos || name == "metadata" ||
           name == "title" || name == "desc";
}

Element convert(pugi::xml_node node, const Places& places) {
    Element element{node.name(), {}, {}, node.value(), places.of(node.offset_debug())};
    for (const auto attribute : node.attributes()) {
        const std::string name = attribute.name();
        if (name == "xlink:href" || !isForeign(name))
            element.attributes[name == "xlink:href" ? "href" : name] = attribute.value();
    }
    for (const auto child : node.children())
        if (!isForeign(child.name()))
            element.children.push_back(convert(child, places));
    return element;
}

std::string escaped(std::string_view text) {
    std::string safe;
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '"')
            safe += fmt::format("&#{};", int(c));
        else
            safe += c;
    }
    return safe;
}

} // namespace

Element Element::read(const fs::path& path) {
    const std::string source = readFile(path);
    const Places places(path, source);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(source.data(), source.size()); !result)
        throw Mistake(places.of(result.offset) + ": " + result.description());
    return convert(document.document_element(), places);
}

bool Element::hasAny(Names names) const {
    return std::ranges::any_of(names, [&](const char* name) { return has(name); });
}

bool Element::holdsAny(Names names) const {
    return hasAny(names) || std::ranges::any_of(children, [&](const Element& child) { return child.holdsAny(names); });
}

std::string Element::get(const std::string& name, const std::string& fallback) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

void Element::erase(Names names) {
    for (const char* name : names)
        attributes.erase(name);
}

Rect Element::rect() const {
    return Rect::parse(fmt::format("{} {} {} {}", get("x", "0"), get("y", "0"), get("width"), get("height")));
}

bool Element::shownIn(int frame) const {
    return !has("frame") || std::ranges::count(enumerate(get("frame")), std::to_string(frame)) > 0;
}

std::optional<Element> Element::still(int frame) const {
    if (!shownIn(frame) || hasAny({"hidden", "text", "input", "label"}))
        return std::nullopt;
    Element plain{tag, attributes, {}, text, place};
    plain.erase({"movie", "picture", "image", "reel", "item", "anim", "frame", "frames", "keys", "pivot", "box", "res",
                 "zone", "moves", "placement"});
    const int innerFrame = hasAny({"movie", "reel", "item", "anim"}) ? 0 : frame;
    for (const auto& child : children)
        if (auto shown = child.still(innerFrame))
            plain.children.push_back(std::move(*shown));
    return plain;
}

std::string Element::openingTag() const {
    std::string markup = "<" + tag;
    for (const auto& [name, value] : attributes)
        markup += " " + name + "=\"" + escaped(value) + "\"";
    return markup + ">";
}

std::string Element::xml() const {
    if (tag.empty())
        return escaped(text);
    std::string markup = openingTag();
    for (const auto& child : children)
        markup += child.xml();
    return markup + "</" + tag + ">";
}

} // namespace bake
