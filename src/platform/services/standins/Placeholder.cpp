/*
 * Draws a coloured rectangle and its label over the native stage, and draws both anew at each
 * resize until setSize fixes the size.
 */
#include "platform/services/standins/Placeholder.h"

#include "platform/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace platform {

void Placeholder::init() {
    Sprite::init();
    coverWindow();
    runtime().nativeStage().addEventListener(ResizeEvent::RESIZE, {this, &Placeholder::coverWindow});
    runtime().nativeStage().addChild(refTo(this));
}

void Placeholder::setSize(double width, double height) {
    // Otherwise the next resize would put the window's size back.
    runtime().nativeStage().removeEventListener(ResizeEvent::RESIZE, {this, &Placeholder::coverWindow});
    draw(width, height);
}

void Placeholder::coverWindow() {
    draw(runtime().nativeStage().stageWidth(), runtime().nativeStage().stageHeight());
}

void Placeholder::draw(double width, double height) {
    removeChildren(true);
    addChild(make<Quad>(width, height, color));
    // A twentieth of the height but at least 24: a height of 800 gives 40, and one of 300 gives
    // 24.
    const TextFormat format{.size = std::max(24.0, height / 20), .color = 0xFFFFFF};
    addChild(make<TextField>(width, height, label, format));
}

} // namespace platform
