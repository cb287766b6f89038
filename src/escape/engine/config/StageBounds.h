/// The size of the device's whole screen in pixels, as a value that factories can hold.
#pragma once

#include "escape/Prelude.h"
#include "platform/geometry/Geometry.h"

namespace escape {

class StageBounds final : public Object, public Rectangle {
public:
    explicit StageBounds(const Rectangle& screen) : Rectangle(screen) {}
};

} // namespace escape
