/*
 * Answers each question afresh from the running game and keeps nothing between calls. The display
 * trees of both stages are flattened into one list, which the searches by name and by text then
 * filter. Touch points are found by trial: positions over an object's visible area are put to the
 * touch router until one leads to the object.
 */
#include "platform/input/Sight.h"

#include "platform/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/input/TouchRouter.h"
#include "platform/text/TextField.h"
#include "platform/window/Screen.h"

#include <filesystem>

namespace platform::sight {
namespace {

/// The search for a touch point tries this many columns and rows.
constexpr int searchGrid = 41;

/// Points spread over the area, from its middle outwards.
std::vector<Point> searchPoints(const Rectangle& area) {
    std::vector<Point> points;
    // Points lie at the centres of the cells. As the grid size is odd, cell 20 of 0 to 40 falls on
    // the exact middle, (20 + 0.5) / 41 = 0.5, and is tried first after the sort.
    for (int row = 0; row < searchGrid; ++row) {
        for (int column = 0; column < searchGrid; ++column)
            points.push_back(
                {area.x + area.width * (column + 0.5) / searchGrid, area.y + area.height * (row + 0.5) / searchGrid});
    }
    ranges::stable_sort(points, {}, [&](Point point) { return (point - area.center()).length(); });
    return points;
}

bool isWithin(const DisplayObject& object, const DisplayObject& ancestor) {
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&ancestor);
    return container ? container->contains(object) : &object == &ancestor;
}

/// A widget with a hit test of its own, such as a dial, takes the touches on behalf of its art.
bool takesTouchFor(const Ref<DisplayObject>& target, const DisplayObject& object) {
    // A target without a parent is a stage, which is also the answer when a touch meets nothing.
    // Without the parent check, such a miss would count as a hit for whatever that stage contains.
    return isWithin(*target, object) || (target->parent() && isWithin(object, *target));
}

void collectVisible(const Ref<DisplayObject>& object, std::vector<Ref<DisplayObject>>& found) {
    // Leaving here skips the whole subtree, so children of a hidden object or a mask are not
    // listed either.
    if (!object->visible() || object->isMask())
        return;
    // A parent goes in before its children, which is drawing order. visibleObjects() relies on
    // this when it reverses the list.
    found.push_back(object);
    if (const auto container = cast<DisplayObjectContainer>(object)) {
        for (const auto& child : container->children())
            collectVisible(child, found);
    }
}

bool isFadedOut(const DisplayObject& object) {
    return object.alpha() == 0 || (object.parent() && isFadedOut(*object.parent()));
}

} // namespace

std::vector<Ref<DisplayObject>> visibleObjects() {
    std::vector<Ref<DisplayObject>> found;
    // The native stage is added last so that it comes first once the list is reversed, in keeping
    // with the router, which also asks it first.
    collectVisible(refTo(&runtime().stage()), found);
    collectVisible(refTo(&runtime().nativeStage()), found);
    ranges::reverse(found);
    return found;
}

std::vector<Ref<DisplayObject>> layersNamed(std::string_view name) {
    auto layers = visibleObjects();
    std::erase_if(layers, [&](const auto& layer) { return layer->name() != name; });
    return layers;
}

std::optional<Point> touchPointOf(const DisplayObject& object) {
    const auto stage = object.stage();
    if (!stage || !object.isVisibleInTree())
        return std::nullopt;
    // Clipped to the window, so the search starts from the middle of the part on screen: an object
    // from -100 to 100 across is searched from 50.
    const Rectangle area =
        stage->stageToWindow().apply(object.globalBounds()).intersected(runtime().screen().size().area());
    if (area.isEmpty())
        return std::nullopt;
    for (const Point point : searchPoints(area)) {
        if (takesTouchFor(runtime().touches().targetAt(point), object))
            return point;
    }
    return std::nullopt;
}

std::optional<Point> touchPointOfLayer(std::string_view name) {
    // A layer that is covered or off the window gives no point, and the next one of the same name
    // gets its turn.
    for (const auto& layer : layersNamed(name)) {
        if (const auto point = touchPointOf(*layer))
            return point;
    }
    return std::nullopt;
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const auto& object : visibleObjects()) {
        const auto field = cast<TextField>(object);
        // Alpha has to be checked here, since visibleObjects() goes by the visible flag and keeps
        // faded objects.
        if (field && !field->text().empty() && !isFadedOut(*field))
            texts.push_back(field->text());
    }
    return texts;
}

bool seesText(std::string_view part) {
    return ranges::any_of(visibleTexts(), [&](const std::string& text) {
        // A text broken over lines still matches a part written with spaces: "Start\ngame" is
        // found by "Start game".
        return replaceAll(text, "\n", " ").find(part) != std::string::npos;
    });
}

// Two channels that play the same file give its name twice.
std::vector<std::string> audibleSounds() {
    std::vector<std::string> names;
    for (const auto& channel : runtime().audio().channels())
        if (channel->volume() > 0)
            names.push_back(std::filesystem::path(channel->address()).stem());
    return names;
}

} // namespace platform::sight
