/// A labelled panel above the game, shown where a phone's service would show a screen of its own.
#pragma once

#include "platform/Prelude.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform {

/// It takes the touches that fall on it.
class Placeholder final : public Sprite {
public:
    /// Joins the native stage, covering the window.
    Placeholder(std::string label, Color color) : label(std::move(label)), color(color) {}
    void init() override;

    /// From now on it has this size, and no longer follows the window.
    void setSize(double width, double height);

private:
    void coverWindow();
    void draw(double width, double height);

    std::string label;
    Color color;
};

} // namespace platform
