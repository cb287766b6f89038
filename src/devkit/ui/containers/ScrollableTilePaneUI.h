/// A tile pane that the player drags: it resists beyond its ends, and snaps back when let go.
#pragma once

#include "devkit/ui/containers/TilePaneUI.h"

namespace devkit {

class IScrollableTilePaneUI : public virtual ITilePaneUI {
public:
    /// Whether the current touch has become a drag. Still true while a tile handles the click that ends it.
    virtual bool isScrolling() const = 0;

    /// Min and max are of the tiles' offset, which falls as the list goes on: min is the end, max the start.
    virtual void scrollToMin() = 0;
    virtual void scrollToMax() = 0;
    /// Centres a tile that is not wholly in view.
    virtual void scrollToItem(int index, bool fast = false) = 0;
    /// Brings the tiles back within their ends. When fast, a scroll that is under way is finished instead.
    virtual void fixPosition(bool fast = false) = 0;
    /// Whether all the tiles are in view, so that a drag only stretches the list and lets it spring back.
    virtual bool contentFits() const = 0;
};

class ScrollableTilePaneUI : public TilePaneUI, public virtual IScrollableTilePaneUI {
public:
    using TilePaneUI::TilePaneUI;

    ITilePaneUI& removeAll(bool dispose = false) override;
    ITilePaneUI& removeItem(Ref<DisplayObject> tile, bool dispose = false) override;

    bool isScrolling() const final { return isScrolling_; }
    void scrollToMin() final;
    void scrollToMax() final;
    void scrollToItem(int index, bool fast = false) final;
    void fixPosition(bool fast = false) final;
    bool contentFits() const final;

    void dispose() override;

protected:
    void assetsAddedToStage() override;

private:
    void onStageTouch(TouchEvent& event);
    void drag(const Touch& touch);
    void letGo();

    double offset() const { return along(itemContainer->position()); }
    void setOffset(double offset);
    void glideTo(double offset);

    double contentLength() const { return lengthOf(itemContainer->bounds()); }
    double withinBounds(double offset) const;
    bool resists(double movement) const;
    double offsetShowing(const DisplayObject& tile) const;

    bool isTouching_ = false;
    bool isScrolling_ = false;
    Ref<Tween> tween_ = make<Tween>();
};

} // namespace devkit
