/// What a player can see, hear and reach in the running game: the objects shown on the stages, their texts, the
/// sounds that play, and where a touch would go to an object. Points are window pixels.
#pragma once

#include "platform/display/DisplayObject.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sight {

/// The objects that are shown on either stage, topmost first.
std::vector<Ref<DisplayObject>> visibleObjects();
std::vector<Ref<DisplayObject>> layersNamed(std::string_view name);

/// Where a touch would go to the object or to something inside it, as near to its middle as can be.
std::optional<Point> touchPointOf(const DisplayObject& object);
/// The same for the topmost layer of that name that a touch can reach.
std::optional<Point> touchPointOfLayer(std::string_view name);

/// A text counts as visible when it and its ancestors are visible and above alpha 0, even if something covers it.
std::vector<std::string> visibleTexts();
bool seesText(std::string_view part);

/// The sounds that play above silence, by their file names without folder and extension.
std::vector<std::string> audibleSounds();

} // namespace platform::sight
