/// The display layer on which one context's screens are drawn: the game's lies lowest, then the lobby's, then the main.
#pragma once

#include "escape/Prelude.h"
#include "platform/display/DisplayObjectContainer.h"

namespace escape {

/// Sent on the canvas by every show() and hide(), also when its visibility does not change.
struct ContextViewContainerEvent {
    static constexpr EventType<Event> SHOWN{"com.quorvane.escape.views.contextViewContainer.SHOWN"};
    static constexpr EventType<Event> HIDDEN{"com.quorvane.escape.views.contextViewContainer.HIDDEN"};
};

class IContextViewContainer : public virtual Object {
public:
    virtual void show() = 0;
    virtual void hide() = 0;

    /// Screens add their display objects here.
    virtual DisplayObjectContainer& canvas() = 0;

    Ref<DisplayObject> addChild(Ref<DisplayObject> child) {
        canvas().addChild(child);
        return child;
    }

    Ref<DisplayObject> removeChild(Ref<DisplayObject> child, bool dispose = false) {
        canvas().removeChild(child, dispose);
        return child;
    }

    void setMask(Ref<DisplayObject> mask) { canvas().setMask(std::move(mask)); }
};

class ContextViewContainer final : public Sprite, public virtual IContextViewContainer {
public:
    using IContextViewContainer::addChild, IContextViewContainer::removeChild, IContextViewContainer::setMask;

    void show() override {
        setVisible(true);
        dispatchEvent(ContextViewContainerEvent::SHOWN);
    }

    void hide() override {
        setVisible(false);
        dispatchEvent(ContextViewContainerEvent::HIDDEN);
    }

    DisplayObjectContainer& canvas() override { return *this; }
};

} // namespace escape
