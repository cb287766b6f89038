#include "drive/core/Robot.h"

#include "platform/FrameLoop.h"
#include "platform/input/TouchRouter.h"
#include "platform/text/TextField.h"
#include "platform/window/Screen.h"

namespace drive {
namespace {

constexpr int tapFrames = 3;
constexpr int dragMoves = 12;
/// The search for a touch point tries this many columns and rows.
constexpr int searchGrid = 41;

bool hasExited() {
    return runtime().application().exitCode().has_value();
}

/// Points spread over the area, from its middle outwards.
std::vector<Point> searchPoints(const Rectangle& area) {
    std::vector<Point> points;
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
    return isWithin(*target, object) || (target->parent() && isWithin(object, *target));
}

void collectVisible(const Ref<DisplayObject>& object, std::vector<Ref<DisplayObject>>& found) {
    if (!object->visible() || object->isMask())
        return;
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

void Robot::runFrames(int count) {
    for (; count > 0 && !hasExited(); --count)
        runtime().frameLoop().runFrame();
}

void Robot::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Robot::waitUntil(const std::function<bool()>& condition, double seconds) {
    const FrameClock& clock = runtime().realClock();
    // Looser than the clock's own tolerance, since hours of frames may have been added up.
    const double end = clock.elapsedTime() + seconds - 1e-6;
    while (!condition()) {
        if (clock.elapsedTime() >= end || hasExited())
            return false;
        runFrames();
    }
    return true;
}

void Robot::press(Point point) {
    finger_ = point;
    send(PointerInput{TouchPhase::Began, finger_});
}

void Robot::moveTo(Point point) {
    finger_ = point;
    send(PointerInput{TouchPhase::Moved, finger_});
}

void Robot::release() {
    send(PointerInput{TouchPhase::Ended, finger_});
}

void Robot::tap(Point point) {
    press(point);
    runFrames(tapFrames);
    release();
}

void Robot::tap(const DisplayObject& object) {
    const auto point = touchPointOf(object);
    if (!point)
        throw Error("No touch can reach '{}'", object.name());
    tap(*point);
}

void Robot::drag(Point from, Point to) {
    press(from);
    for (int move = 1; move <= dragMoves; ++move)
        moveTo(from + (to - from) * (static_cast<double>(move) / dragMoves));
    release();
}

void Robot::pressKey(KeyCode key) {
    send(KeyInput{key, true});
    send(KeyInput{key, false});
}

void Robot::type(const std::string& text) {
    send(TypedText{text});
}

void Robot::send(const WindowEvent& event) {
    runtime().frameLoop().handle(event);
    runFrames();
}

std::optional<Point> Robot::touchPointOf(const DisplayObject& object) const {
    const auto stage = object.stage();
    if (!stage || !object.isVisibleInTree())
        return std::nullopt;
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

std::optional<Point> Robot::touchPointOfLayer(std::string_view name) const {
    for (const auto& layer : layersNamed(name)) {
        if (const auto point = touchPointOf(*layer))
            return point;
    }
    return std::nullopt;
}

std::vector<Ref<DisplayObject>> Robot::visibleObjects() const {
    std::vector<Ref<DisplayObject>> found;
    collectVisible(refTo(&runtime().stage()), found);
    collectVisible(refTo(&runtime().nativeStage()), found);
    ranges::reverse(found);
    return found;
}

std::vector<Ref<DisplayObject>> Robot::layersNamed(std::string_view name) const {
    auto layers = visibleObjects();
    std::erase_if(layers, [&](const auto& layer) { return layer->name() != name; });
    return layers;
}

std::vector<std::string> Robot::visibleTexts() const {
    std::vector<std::string> texts;
    for (const auto& object : visibleObjects()) {
        const auto field = cast<TextField>(object);
        if (field && !field->text().empty() && !isFadedOut(*field))
            texts.push_back(field->text());
    }
    return texts;
}

bool Robot::seesText(std::string_view part) const {
    return ranges::any_of(visibleTexts(), [&](const std::string& text) {
        return replaceAll(text, "\n", " ").find(part) != std::string::npos;
    });
}

Bitmap Robot::screenshot() const {
    return runtime().screen().screenshot();
}

} // namespace drive
