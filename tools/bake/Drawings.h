/// Reads SVG sources and writes out their loops, params and uses of shared drawings.
#pragma once

#include "Element.h"

#include <memory>

namespace bake {

/// Gradients, filters and the like are renamed after their content, so that files never clash and equal
/// text always means an equal picture.
class Drawings {
public:
    explicit Drawings(fs::path assets);
    ~Drawings();

    /// The file as one group, whose `box` is its view box.
    Element read(const fs::path& path);
    std::vector<Element> readFolder(const fs::path& folder);
    /// Markup made of what was read, preceded by the definitions that it refers to.
    std::string withDefinitions(const std::string& markup) const;

private:
    struct File;
    struct Scope;
    struct Target;

    const File& open(const fs::path& path);
    Scope scopeOf(const File& file);
    std::vector<Target> candidates(const std::string& reference, const File& from);
    bool isMaterial(Target target);
    /// A drawing and a material may share a name, as a sheet of paper and the paper filter do.
    Target find(const std::string& reference, const File& from, bool material);

    void repeat(const Element& source, Scope& outer, std::vector<Element>& siblings);
    void add(const Element& source, Scope& scope, std::vector<Element>& siblings);
    std::optional<Element> instantiate(const Element& source, const Scope& outer, Attributes given);
    std::optional<Element> copyTarget(Attributes attributes, const Scope& scope);
    std::string resolve(const Element& source, const std::string& name, const std::string& text, const Scope& scope);
    std::string definitionFor(const std::string& reference, const Scope& scope);
    std::string define(const Element& source, const Scope& scope);

    fs::path assets;
    std::map<fs::path, std::unique_ptr<File>> files;
    std::map<const Element*, std::string> sharedNames;
    std::map<std::string, std::string> definitions;
};

} // namespace bake
