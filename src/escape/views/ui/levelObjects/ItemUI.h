/// An item on the scene: it shows its state as a frame of its movie, and decides where a tap counts.
#pragma once

#include "escape/models/levelObjects/item/IItemModel.h"
#include "escape/models/levelObjects/item/ItemViewModel.h"
#include "escape/models/locale/LocaleModel.h"
#include "escape/views/ui/levelObjects/LevelObjectUI.h"

namespace escape {

class IItemUI : public virtual ILevelObjectUI {
public:
    virtual const Ref<IItemModelImmutable>& itemLogicModel() const = 0;
    virtual const Ref<IItemViewModelImmutable>& itemViewModel() const = 0;
    virtual IItemUI& setShowTouchZones(bool show) = 0;
    /// update(), and then the placement's movement into the pose of the current state.
    virtual IItemUI& updateItem() = 0;
};

class ItemUI : public AbstractLevelObjectUI, public virtual IItemUI {
public:
    /// The name in the display list of an item's touch zone.
    static std::string zoneName(std::string_view itemId, bool hearsOverlapClicks);

    ItemUI(Ref<IItemViewModelImmutable> placement, Ref<IItemModelImmutable> item);
    void init() override;
    void dispose() override;

    const Ref<IItemModelImmutable>& itemLogicModel() const final { return item; }
    const Ref<IItemViewModelImmutable>& itemViewModel() const final { return placement; }
    IItemUI& setShowTouchZones(bool show) final;
    IItemUI& updateItem() final;
    void update() override;

protected:
    Ref<DisplayObject> touchListener() const override;
    void onTouch(TouchEvent& event) override;

private:
    void showMiniGameResult();
    void showMiniGameProgress();
    bool belongsToCurrentLocale() const;
    int shownState() const;
    void updateZone();
    std::optional<Rectangle> rectangularZone() const;
    bool hearsOverlapTouch(const TouchEvent& event) const;
    /// Where the movement puts the item in its current state: odd states take its end, even ones its start.
    struct Pose {
        double x, y, angle, scale, alpha;
    };
    Pose poseOf(const AnimationVo& movement) const;
    void standInPose(const AnimationVo& movement);
    void moveIntoPose(const AnimationVo& movement);

    Autowired<ILocaleModelImmutable> localeModel{this, "localeModel"};

    const Ref<IItemViewModelImmutable> placement;
    const Ref<IItemModelImmutable> item;
    /// The only part that takes touches.
    const Ref<Shape> zone = make<Shape>();
    const Ref<Tween> tween = make<Tween>();
};

} // namespace escape
