/// What a game's loading screen must do, and the engine's own, which shows nothing.
#pragma once

#include "devkit/ui/UIClip.h"
#include "escape/Prelude.h"
#include "platform/io/Tasks.h"

namespace escape {

/// Sent exactly once, and never during the screen's creation. The whole start of the program waits for it.
LARKMONT_ENUM(PreloaderUIMessage, ASSETS_LOADED);

/// Laid out in the design rectangle, and shown and hidden any number of times.
class IPreloaderUI : public virtual IUIClip {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
};

class PreloaderUI final : public UIClip, public virtual IPreloaderUI {
public:
    void init() override {
        UIClip::init();
        setAssets(make<Sprite>());
        runtime().tasks().post({this, [this] { dispatchMessage(PreloaderUIMessage::ASSETS_LOADED); }});
    }

    void show() override { setVisible(true); }
    void hide() override { setVisible(false); }
};

} // namespace escape
