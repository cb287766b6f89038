/// A view of a level: one drawing that holds its backgrounds and its objects in their places.
#pragma once

#include "Cutter.h"

namespace bake {

struct SceneObject {
    enum class Kind { item, anim, label };

    Kind kind = Kind::item;
    std::string id;
    Element element;
    Surroundings around;
    /// None for an object without art.
    std::shared_ptr<Movie> movie;

    /// An item's touch zone in each state, or the box of a label. Needs the movie painted.
    std::vector<Polygon> zones() const;
    Point origin() const;
};

struct View {
    std::string id;
    std::vector<SceneObject> objects;

    View(std::string id, const Element& root, Cutter& cutter);
};

/// What a view's drawing shows without its objects; each of its frames is one background.
Element sceneryOf(const Element& root);
std::vector<std::string> backgroundNames(const std::string& viewId, const Element& root);
Rect boundsOf(const Polygon& polygon);

/// A mini-game's drawing, parted where its first layer begins.
struct MiniGameDrawing {
    Element background, controls;

    explicit MiniGameDrawing(const Element& root);
};

} // namespace bake
