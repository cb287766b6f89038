/// A button with nothing to see or touch: only a bound key clicks it.
#pragma once

#include "devkit/ui/controls/ButtonUI.h"
#include "escape/Prelude.h"

namespace escape {

inline Ref<ButtonUI> makeKeyButton() {
    auto button = make<ButtonUI>(false, false);
    button->setAssets(make<Sprite>());
    return button;
}

} // namespace escape
