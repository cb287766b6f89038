/// Buttons that the player never sees.
#pragma once

#include "devkit/ui/controls/ButtonUI.h"
#include "escape/Prelude.h"

namespace escape {

/// Clicks on a tap anywhere in an area of that size.
inline Ref<ButtonUI> makeTapCatcher(double width, double height) {
    auto catcher = make<ButtonUI>(false, false);
    catcher->setAssets(make<Quad>(width, height, 0x000000)).assets()->setAlpha(0);
    return catcher;
}

/// Has nothing to touch: only a bound key clicks it.
inline Ref<ButtonUI> makeKeyButton() {
    auto button = make<ButtonUI>(false, false);
    button->setAssets(make<Sprite>());
    return button;
}

} // namespace escape
