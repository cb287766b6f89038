/// A list of tiles, laid in one column or row inside the rectangle of a placeholder.
#pragma once

#include "devkit/ui/UIClip.h"

namespace devkit {

LARKMONT_ENUM(TilePaneType, VERTICAL, HORIZONTAL);

struct TilePaneConfig {
    /// A fixed step between tiles; with 0 each takes its own size and the gap.
    unsigned constrainTileSize = 0;
    int verticalGap = 0;
    int horizontalGap = 0;
    bool useMask = true;
    TilePaneType type = TilePaneType::VERTICAL;
};

/// Its assets are the placeholder, which must have a parent. It is not drawn, but takes touches between the tiles.
class ITilePaneUI : public virtual IUIClip {
public:
    virtual ITilePaneUI& removeAll(bool dispose = false) = 0;
    virtual ITilePaneUI& addItem(Ref<DisplayObject> tile, double constrainTileSizeFactor = 1) = 0;
    /// The other tiles close up, forgetting their factors.
    virtual ITilePaneUI& removeItem(Ref<DisplayObject> tile, bool dispose = false) = 0;
    /// Measures the placeholder again.
    virtual void update() = 0;
};

class TilePaneUI : public UIClip, public virtual ITilePaneUI {
public:
    TilePaneUI() = default;
    explicit TilePaneUI(const TilePaneConfig& config) : config(config) {}

    IUIClip& setAssets(Ref<DisplayObject> placeholder) override;

    ITilePaneUI& removeAll(bool dispose = false) override;
    ITilePaneUI& addItem(Ref<DisplayObject> tile, double constrainTileSizeFactor = 1) override;
    ITilePaneUI& removeItem(Ref<DisplayObject> tile, bool dispose = false) override;
    void update() override { onStageResize(); }

    void dispose() override;

protected:
    void onStageResize() override;

    /// The placeholder's bounds in the space of the display list's root; empty off the stage.
    Rectangle touchableRect() const;

    bool isVertical() const { return config.type == TilePaneType::VERTICAL; }
    double along(Point point) const { return isVertical() ? point.y : point.x; }
    double startOf(const Rectangle& area) const { return along({area.x, area.y}); }
    double lengthOf(const Rectangle& area) const { return along({area.width, area.height}); }

    TilePaneConfig config;
    /// Lies directly above the placeholder, and is masked to it.
    const Ref<Sprite> container = make<Sprite>();
    /// Holds the tiles, and moves inside `container` when they scroll.
    const Ref<Sprite> itemContainer = make<Sprite>();
    std::vector<Ref<DisplayObject>> allItems;
    /// The placeholder's bounds in the space of `container`, once measured.
    std::optional<Rectangle> visibleRect;

private:
    void place(DisplayObject& tile, double factor);
    void maskTo(const Rectangle& area);

    int nextPosition_ = 0;
};

} // namespace devkit
