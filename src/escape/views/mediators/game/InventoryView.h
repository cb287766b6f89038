/// Keeps the inventory column in step with the level, and lets the player select its items and drag them out.
#pragma once

#include "escape/models/appState/AppModel.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/views/mediators/CanvasViews.h"
#include "escape/views/ui/inventory/InventoryUI.h"
#include "platform/input/InputEvents.h"

namespace escape {

class IInventoryView : public virtual IGameStateView {};

class InventoryView final : public AbstractGameStateView, public virtual IInventoryView {
public:
    /// Off, the column neither scrolls nor lets an item out, but its cells still report taps.
    IAppView& setTouchable(bool touchable) override;
    void dispose() override;

private:
    void initView() override;
    void listenToLevel();
    void listenToWalkthrough();
    void checkState() override;

    void onCollected(const IMessage& message);
    void onConsumed(const IMessage& message);
    void onBackgroundLoaded();
    void addCell(const Ref<IItemModelImmutable>& item);
    void rebuild();
    /// None for an item that is not in the column.
    Ref<IInventoryItemUI> cellOf(const Ref<IItemModelImmutable>& item) const;

    void onTap(const IMessage& click);
    void onItemSelection(const IMessage& message);
    void onSelectedItemChanged();
    void updateZoomButton();
    bool showsItsZoomedPlace(const IItemModelImmutable& item) const;
    void onZoomClicked();

    void onStageTouch(TouchEvent& event);
    bool leavesHeldCellOfStillColumn(const Touch& touch) const;
    void startDrag(Point finger);
    void showDragPicture(const Ref<Texture>& texture);
    void stopDrag();
    void drop();
    /// A thing dropped on another cell is tried on that thing, as a tap on it would while the first is chosen.
    void useOn(const Ref<IInventoryItemUI>& cell);
    /// None where the point of the stage's root lies on no cell but the dragged one.
    Ref<IInventoryItemUI> otherCellAt(Point point) const;

    void onPlaybackStarted();
    void onNextStep();
    void onPlaybackStopped();
    void highlight();
    void placeHighlightOn(const IUIClip& target);

    Autowired<ISettingsModelImmutable> settings{this};
    Autowired<IAppModelImmutable> appModel{this};
    Autowired<ILevelModelImmutable> levelModel{this};
    Autowired<IScenarioPlayerModelImmutable> scenarioPlayerModel{this};

    Ref<IInventoryUI> column;
    /// From the top of the column.
    RefList<IInventoryItemUI> cells;
    /// A restored level is shown only with its background, behind the view's fade.
    bool rebuildsWithBackground = false;
    bool highlightsWithBackground = false;
    const Ref<DelayedCall> pendingHighlight = make<DelayedCall>(nullptr, 0);

    /// A cell was pressed, and the finger has not yet left the column.
    bool isArmed = false;
    Ref<IInventoryItemUI> heldCell;
    bool isDragging = false;
    Ref<IInventoryItemUI> draggedCell;
    /// Its position is the finger's.
    Ref<Image> dragPicture;
};

} // namespace escape
