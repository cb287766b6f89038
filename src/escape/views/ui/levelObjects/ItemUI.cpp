/*
 * Draws an item from its models and works out which touches belong to it. update() goes from the
 * item's state to a frame of the movie, then to the mini-game's parts, and last to the touch zone,
 * which may be measured from that frame. The zone lies over art that takes no touches itself. A
 * placement that hears overlap clicks listens on the stage instead and filters what arrives there.
 * A movement sets its pose at once when the view is built, and by a tween when updateItem() is
 * called.
 */
#include "escape/views/ui/levelObjects/ItemUI.h"

#include "escape/models/minigame/MiniGameModel.h"

#include <numbers>

namespace escape {
namespace {

constexpr Color zoneColor = 0x000000;
constexpr double shownZoneAlpha = 0.25;
/// Stands until a state has something to take its zone from.
constexpr Rectangle initialZone{0, 0, 10, 10};

std::vector<Point> polygonOf(const RefList<IVertexModelImmutable>& vertices) {
    std::vector<Point> polygon;
    for (const auto& vertex : vertices)
        polygon.push_back({vertex->x(), vertex->y()});
    return polygon;
}

/// About the middle of its art, where a dial's axle is drawn.
void turn(DisplayObject& dial, double degrees) {
    // A pivot still at the origin means that the dial has not been centred yet. Moving the pivot
    // alone would shift the art, so the position makes up for it: a middle of (20, 10) at scale 2
    // adds (40, 20).
    if (dial.pivotX() == 0 && dial.pivotY() == 0) {
        const Point middle = dial.getBounds(dial).center();
        dial.setPivot(middle.x, middle.y);
        dial.setPosition(dial.x() + middle.x * dial.scaleX(), dial.y() + middle.y * dial.scaleY());
    }
    dial.setRotation(degrees * std::numbers::pi / 180);
}

bool takesTouches(Ref<DisplayObject> object) {
    while (object && object->visible() && object->touchable())
        object = object->parent();
    // The climb ends at null only when the object and each of its parents are visible and
    // touchable.
    return !object;
}

} // namespace

std::string ItemUI::zoneName(std::string_view itemId, bool hearsOverlapClicks) {
    return formatText(hearsOverlapClicks ? "overlap item {}" : "item {}", itemId);
}

ItemUI::ItemUI(Ref<IItemViewModelImmutable> placement, Ref<IItemModelImmutable> item)
    : AbstractLevelObjectUI(placement, item), placement(std::move(placement)), item(std::move(item)) {}

void ItemUI::init() {
    AbstractLevelObjectUI::init();
    zone->setName(zoneName(item->id(), placement->listenOverlapClick()));
    zone->drawRectangle(initialZone, zoneColor);
    assetsContainer().addChild(zone);
    setShowTouchZones(false);
    showMiniGameResult();
    // A view that is built anew, on arrival or after a restore, shows the pose that the movement left.
    if (const auto& movement = placement->onStateChangeAnimation())
        standInPose(*movement);
}

void ItemUI::dispose() {
    tween->leaveClock();
    AbstractLevelObjectUI::dispose();
}

IItemUI& ItemUI::setShowTouchZones(bool show) {
    // Alpha hides the zone from the eye only; it stays visible() and goes on marking where a tap
    // counts.
    zone->setAlpha(show ? shownZoneAlpha : 0);
    return *this;
}

IItemUI& ItemUI::updateItem() {
    update();
    if (const auto& movement = placement->onStateChangeAnimation())
        moveIntoPose(*movement);
    return *this;
}

// An item of another locale is hidden before anything else is read, so its frame and zone stay as
// they were. A duplicate placement is drawn but takes no taps.
void ItemUI::update() {
    if (!belongsToCurrentLocale())
        return setVisible(false);
    AbstractLevelObjectUI::update();
    setEnabled(item->enabled() && item->touchable() && !placement->isDuplicate());
    if (reel())
        reel()->zelvarStopFrameNumber(shownState());
    showMiniGameProgress();
    // Must follow the choice of frame, since without vertices the zone is measured from the layers
    // that are visible now.
    updateZone();
    if (placement->moveToTopOnChange())
        moveToTop();
}

// On the stage, an overlap item also hears touches whose target is another object lying above it;
// onTouch() then drops those that are not its own.
Ref<DisplayObject> ItemUI::touchListener() const {
    if (placement->listenOverlapClick())
        return stage();
    return assets();
}

void ItemUI::onTouch(TouchEvent& event) {
    if (!placement->listenOverlapClick() || hearsOverlapTouch(event))
        AbstractLevelObjectUI::onTouch(event);
}

void ItemUI::showMiniGameResult() {
    const std::string result = item->miniGameCorrectResult().value_or("");
    if (result.empty())
        return;
    int index = 0;
    // A result of "3,1" puts the reel result_0 at the label value_3 and result_1 at value_1. A
    // reel that is missing here is an error, unlike in showMiniGameProgress().
    for (const auto& value : split(result, ',')) {
        const std::string name = formatText("result_{}", index++);
        const auto digit = reel() ? reel()->getReelByName(name) : nullptr;
        if (!digit)
            throw Error("Reel for {} with value {} is missing in asset bundle!", name, value);
        digit->zelvarStopFrameLabel(formatText("value_{}", value));
    }
}

/// A list under a key sets the frames of the reels KEY_0, KEY_1...; a number sets the frame of the reel KEY when it has
/// frames, as a switch, and else turns it by so many degrees, as a dial. The picture may leave out any of them.
void ItemUI::showMiniGameProgress() {
    const auto& miniGame = item->shownMiniGame();
    if (!miniGame || !reel())
        return;
    for (const auto& [key, value] : miniGame->progressSnapshot().record()) {
        if (value.isList()) {
            for (size_t place = 0; place < value.list().size(); ++place) {
                // Values beyond the art are held to its frames: in a reel of 5 frames, 7 shows
                // frame 4 and -1 shows frame 0.
                if (const auto part = reel()->getReelByName(formatText("{}_{}", key, place)))
                    part->zelvarStopFrameNumber(std::clamp(value.list()[place].toInt(), 0, part->numFrames() - 1));
            }
        } else if (const auto part = reel()->getReelByName(key); part && value.isNumber()) {
            if (part->numFrames() > 1)
                part->zelvarStopFrameNumber(std::clamp(value.toInt(), 0, part->numFrames() - 1));
            else
                turn(*part->canvas(), value.toNumber());
        }
    }
}

// An item that names no locale belongs to all of them.
bool ItemUI::belongsToCurrentLocale() const {
    const std::string locale = item->localeDependant().value_or("");
    return locale.empty() || locale == localeModel->currentLocaleCode();
}

/// States that differ only by a movement, or not at all to the eye, need no frames of their own.
int ItemUI::shownState() const {
    // With 3 frames, state 5 shows frame 2. Without a movie the answer is 0, which updateZone()
    // then uses to look up the vertices.
    return reel() ? std::clamp(item->currentState(), 0, reel()->numFrames() - 1) : 0;
}

// The polygon stated for the shown frame comes first, then a rectangle. If neither is to be had,
// the previous zone stays, which at first is initialZone. States past the last frame share that
// frame's polygon.
void ItemUI::updateZone() {
    const auto& vertices = placement->transformImmutable()->getVerticesOfStateImmutable(shownState());
    if (!vertices.empty()) {
        zone->clear();
        zone->drawPolygon(polygonOf(vertices), zoneColor);
    } else if (const auto area = rectangularZone()) {
        zone->clear();
        zone->drawRectangle(*area, zoneColor);
    }
}

// With a movie, the first visible child gives the zone, not the union of the layers. Without one,
// the size stated in the transform does, unless it is empty.
std::optional<Rectangle> ItemUI::rectangularZone() const {
    if (reel()) {
        for (const auto& layer : reel()->allChildren())
            if (layer->visible())
                return layer->bounds();
        return std::nullopt;
    }
    const auto transform = placement->transformImmutable();
    const Rectangle stated{0, 0, transform->width(), transform->height()};
    return stated.isEmpty() ? std::nullopt : std::optional(stated);
}

// The stage reports touches even while the item is hidden or blocked, so the item and its parents
// are checked here. The target must also lie under the item's own parent, which leaves out touches
// caught by anything outside it.
bool ItemUI::hearsOverlapTouch(const TouchEvent& event) const {
    if (event.touch.phase == TouchPhase::Moved || !takesTouches(assets()))
        return false;
    // On a view without a background, a touch between the objects lands on the stage itself.
    const bool isOnScene = assets()->parent()->contains(*event.target) || event.target == stage();
    return isOnScene && zone->globalBounds().contains(event.touch.global);
}

// States 0 and 2 take the start of the movement, 1 and 3 its end. A value that is not stated stays
// NaN, and the callers leave that property alone.
ItemUI::Pose ItemUI::poseOf(const AnimationVo& movement) const {
    const bool isOdd = item->currentState() % 2 != 0;
    return {isOdd ? movement.toX : movement.fromX, isOdd ? movement.toY : movement.fromY,
            isOdd ? movement.toAngle : movement.fromAngle, isOdd ? movement.toScale : movement.fromScale,
            isOdd ? movement.toAlpha : movement.fromAlpha};
}

void ItemUI::standInPose(const AnimationVo& movement) {
    const Pose pose = poseOf(movement);
    const auto art = assets();
    // A position counts only when both coordinates are given; with one alone, the art stays where
    // it is.
    if (!std::isnan(pose.x) && !std::isnan(pose.y))
        art->setPosition(pose.x, pose.y);
    if (!std::isnan(pose.angle))
        art->setRotation(toRadians(pose.angle));
    if (!std::isnan(pose.scale))
        art->setScale(pose.scale);
    if (!std::isnan(pose.alpha))
        art->setAlpha(pose.alpha);
}

void ItemUI::moveIntoPose(const AnimationVo& movement) {
    const Pose pose = poseOf(movement);
    // The one tween is reset for each move, and a movement without a duration gets 0.
    tween->reset(assets(), std::isnan(movement.duration) ? 0 : movement.duration, Easing::EaseOut);
    if (!std::isnan(pose.x) && !std::isnan(pose.y))
        tween->moveTo(pose.x, pose.y);
    if (!std::isnan(pose.angle))
        tween->rotateTo(toRadians(pose.angle));
    if (!std::isnan(pose.scale))
        tween->scaleTo(pose.scale);
    if (!std::isnan(pose.alpha))
        tween->fadeTo(pose.alpha);
    tween->start();
}

} // namespace escape
