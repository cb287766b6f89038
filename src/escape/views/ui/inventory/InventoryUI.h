/// The column at the right edge of a level: the scrolling cells, the zoom button and the progress bar.
#pragma once

#include "devkit/ui/containers/ScrollableTilePaneUI.h"
#include "escape/views/ui/inventory/InventoryItemUI.h"
#include "escape/views/ui/inventory/ProgressBarUI.h"

namespace escape {

LARKMONT_ENUM(InventoryUIMessage, ZOOM_CLICKED);

/// While it is untouchable it does not scroll, but its cells and its button still answer.
class IInventoryUI : public virtual IUIClip {
public:
    virtual IInventoryUI& addItem(const Ref<IInventoryItemUI>& cell) = 0;
    /// A cell that is taken out is disposed.
    virtual IInventoryUI& removeItem(const Ref<IInventoryItemUI>& cell) = 0;
    virtual void clear() = 0;
    virtual bool isScrolling() const = 0;
    /// Whether some cells are out of view, so that a drag along the column scrolls it.
    virtual bool scrolls() const = 0;
    virtual Ref<IButtonUI> zoomButton() const = 0;
    virtual IInventoryUI& showZoomButton(bool show) = 0;
    virtual IInventoryUI& scrollToItem(int index) = 0;
    virtual IInventoryUI& updatePosition(bool fast = false) = 0;
    /// These jump: min to the last cells, max to the first.
    virtual IInventoryUI& scrollToMin() = 0;
    virtual IInventoryUI& scrollToMax() = 0;
    /// These three do nothing where the level's art has no bar.
    virtual IInventoryUI& setProgress(double value) = 0;
    virtual IInventoryUI& hideProgress() = 0;
    virtual IInventoryUI& showProgress() = 0;
    virtual Ref<IUIClip> bg() const = 0;
};

class InventoryUI final : public UIClip, public virtual IInventoryUI {
public:
    void init() override;
    void dispose() override;

    IUIClip& setTouchable(bool touchable) override;
    bool touchable() const override { return pane->touchable(); }

    IInventoryUI& addItem(const Ref<IInventoryItemUI>& cell) override;
    IInventoryUI& removeItem(const Ref<IInventoryItemUI>& cell) override;
    void clear() override { pane->removeAll(); }
    bool isScrolling() const override { return pane->isScrolling(); }
    bool scrolls() const override { return !pane->contentFits(); }
    Ref<IButtonUI> zoomButton() const override { return zoom; }
    IInventoryUI& showZoomButton(bool show) override;
    IInventoryUI& scrollToItem(int index) override;
    IInventoryUI& updatePosition(bool fast = false) override;
    IInventoryUI& scrollToMin() override;
    IInventoryUI& scrollToMax() override;
    IInventoryUI& setProgress(double value) override;
    IInventoryUI& hideProgress() override { return setProgressVisible(false); }
    IInventoryUI& showProgress() override { return setProgressVisible(true); }
    Ref<IUIClip> bg() const override { return background; }

private:
    void createProgressBar();
    void createZoomButton();
    IInventoryUI& setProgressVisible(bool visible);

    Autowired<IAppFactoryImmutable> uiFactory{this, "uiFactory"};
    Autowired<IReelBundle> bundle{this, "assetsBundle"};

    Ref<ILumoReel> movie;
    Ref<IProgressBarUI> progressBar;
    Ref<UIClip> background;
    Ref<UIClip> corner;
    const Ref<ButtonUI> zoom = make<ButtonUI>(true, false);
    const Ref<ScrollableTilePaneUI> pane = make<ScrollableTilePaneUI>(TilePaneConfig{.verticalGap = 5});
    const Ref<Tween> zoomTween = make<Tween>();
};

} // namespace escape
