/// An SVG element as a plain value, with the marks that make movies of drawings.
#pragma once

#include "Geometry.h"
#include "Source.h"

#include <initializer_list>
#include <optional>

namespace bake {

using Attributes = std::map<std::string, std::string>;
using Names = std::initializer_list<const char*>;

struct Element {
    /// Empty for a run of text.
    std::string tag;
    Attributes attributes;
    std::vector<Element> children;
    std::string text;
    /// The file and line that it was typed on.
    std::string place;

    static Element read(const fs::path& path);

    bool has(const std::string& name) const { return attributes.contains(name); }
    bool hasAny(Names names) const;
    /// Whether it, or anything inside it, has one of the attributes.
    bool holdsAny(Names names) const;
    std::string get(const std::string& name, const std::string& fallback = "") const;
    void erase(Names names);
    Matrix transform() const { return Matrix::parse(get("transform")); }
    /// The `x`, `y`, `width` and `height`.
    Rect rect() const;

    bool shownIn(int frame) const;
    /// The plain drawing that it shows in a frame: no marks, no placeholders, nothing hidden.
    std::optional<Element> still(int frame) const;

    std::string openingTag() const;
    std::string xml() const;
};

} // namespace bake
