/// What the screens that every context has, and those of the main layer, send to their context.
#pragma once

#include "escape/Prelude.h"

namespace escape {

LARKMONT_ENUM(PopupViewMessage, SHOWN, HIDDEN);

/// The end of a fade-out is not announced.
LARKMONT_ENUM(FadeViewMessage, FADE_IN_STARTED, FADE_IN_COMPLETE, FADE_OUT_STARTED, FADE_OUT_COMPLETE);

/// CLOSE follows OK and CANCEL, and comes alone when the alert is dismissed.
LARKMONT_ENUM(AlertViewMessage, OK, CANCEL, CLOSE);

LARKMONT_ENUM(NetworkStatusViewMessage, SHOW_DISCONNECTION_MESSAGE);

LARKMONT_ENUM(PreloaderViewMessage, PRELOADER_ASSETS_LOADED);

} // namespace escape
