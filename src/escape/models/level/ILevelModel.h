/// The state of the level being played, and the root of its models.
#pragma once

#include "escape/models/history/MovementHistoryModel.h"
#include "escape/models/levelObjects/anim/AnimItemModel.h"
#include "escape/models/levelObjects/item/IItemModel.h"
#include "escape/models/levelObjects/label/LabelItemModel.h"
#include "escape/models/levelObjects/scenario/ScenarioItemModel.h"
#include "escape/models/levelObjects/sound/SoundItemModel.h"
#include "escape/models/levelObjects/star/LevelStarListModel.h"
#include "escape/models/location/LocationModel.h"
#include "escape/models/minigame/MiniGameModel.h"

namespace escape {

/// ITEM_COLLECTED and ITEM_CONSUMED carry {model}, and come before the item's own change.
LARKMONT_ENUM(LevelModelMessage, LOCATION_CHANGED, LEVEL_COMPLETE, MINIGAME_SETTED, SNAPSHOT_SETTED, PLAYTIME_UPDATED,
              SCENARIO_SETTED, SELECTED_ITEM_CHANGED, MUSIC_THEME_CHANGED, MUSIC_THEME_PLAY, PROGRESS_UPDATED,
              ITEM_COLLECTED, ITEM_CONSUMED);

/// A lookup that finds nothing logs the id and answers none. There is no current location before the first snapshot.
class ILevelModelImmutable : public virtual IAppObjectModelImmutable {
public:
    virtual const std::string& id() const = 0;
    virtual const std::string& apiVersion() const = 0;
    virtual const OptionalText& musicTheme() const = 0;
    virtual const OptionalText& currentScenarioId() const = 0;
    /// How far the player has carried out the current walkthrough: the position of the step that it waits at.
    virtual int currentScenarioStep() const = 0;
    virtual bool completed() const = 0;
    /// Whether the level has changed since its snapshot was last stored.
    virtual bool hasUnsavedChanges() const = 0;
    /// Milliseconds, over all sessions.
    virtual double totalPlayTime() const = 0;
    /// From 0 to 0.98 by the items used up; 1 only once the level is completed.
    virtual double progress() const = 0;

    virtual const RefList<ILocationModelImmutable>& locationListImmutable() const = 0;
    virtual Ref<ILocationModelImmutable> currentLocationImmutable() const = 0;
    virtual bool onFirstLocation() const = 0;
    /// Whether that view is being shown.
    virtual bool isOnItemView(const OptionalText& viewId) const = 0;
    virtual Ref<IMovementHistoryModelImmutable> movementHistoryModelImmutable() const = 0;

    /// In reverse file order.
    virtual const RefList<IItemModelImmutable>& itemListImmutable() const = 0;
    virtual Texts itemIdList() const = 0;
    virtual Ref<IItemModelImmutable> getItemByIdImmutable(const std::string& id) const = 0;
    virtual Ref<IItemModelImmutable> selectedItemImmutable() const = 0;
    /// The inventory: higher priorities first, then the older.
    virtual const RefList<IItemModelImmutable>& collectedItemsImmutable() const = 0;
    /// Whether any item has a priority.
    virtual bool needToSortInventoryItems() const = 0;

    virtual const RefList<IMiniGameModelImmutable>& miniGameListImmutable() const = 0;
    virtual Ref<IMiniGameModelImmutable> getMiniGameByIdImmutable(const std::string& id) const = 0;
    virtual Ref<IMiniGameModelImmutable> currentMiniGameImmutable() const = 0;

    virtual const RefList<ISoundItemModelImmutable>& soundItemListImmutable() const = 0;
    virtual Ref<ISoundItemModelImmutable> getSoundItemByIdImmutable(const std::string& id) const = 0;
    virtual const RefList<IAnimItemModelImmutable>& animItemListImmutable() const = 0;
    virtual Ref<IAnimItemModelImmutable> getAnimItemByIdImmutable(const std::string& id) const = 0;
    virtual const RefList<ILabelItemModelImmutable>& labelItemListImmutable() const = 0;
    virtual Ref<ILabelItemModelImmutable> getLabelItemByIdImmutable(const std::string& id) const = 0;
    virtual const RefList<IScenarioItemModelImmutable>& scenarioItemListImmutable() const = 0;
    virtual Ref<IScenarioItemModelImmutable> getScenarioItemByIdImmutable(const std::string& id) const = 0;

    virtual Ref<ILevelStarListModelImmutable> levelStarListModelImmutable() const = 0;
    int collectedStarsCount() const { return levelStarListModelImmutable()->collectedStarsCount(); }

    /// True when every condition of that type holds.
    bool extraConditionMet(const ExtraConditionList& conditionList, std::string_view conditionType) const;

    /// Why setSnapshot() would throw, having changed nothing; none when the record can be applied.
    virtual OptionalText snapshotFault(const Value& record) const = 0;
};

class ILevelModel : public virtual ILevelModelImmutable, public virtual IAppObjectModel {
public:
    /// Applies the configuration as a snapshot, which puts back only the values that it states.
    virtual ILevelModel& resetToInitial() = 0;
    virtual ILevelModel& setCompleted(bool value) = 0;
    virtual ILevelModel& setHasUnsavedChanges(bool value) = 0;
    virtual ILevelModel& increaseTotalPlayTime(double milliseconds) = 0;
    /// Announces every id, and clears silently.
    virtual ILevelModel& setCurrentScenarioId(const OptionalText& id) = 0;
    /// Sends no message. Clearing the walkthrough's id, or naming another, sets the step back to the first.
    virtual ILevelModel& setCurrentScenarioStep(int position) = 0;
    virtual ILevelModel& setMusicTheme(const OptionalText& id) = 0;
    virtual ILevelModel& playMusicTheme() = 0;

    virtual const RefList<ILocationModel>& locationList() const = 0;
    virtual Ref<ILocationModel> currentLocation() const = 0;
    /// These two throw for an unknown id.
    virtual ILevelModel& gotoLocation(const std::string& locationId, bool toDefaultIndex = false) = 0;
    virtual Ref<IViewModel> getViewById(const std::string& viewId) const = 0;
    virtual ILevelModel& resetPreviousViewItemsStates() = 0;
    virtual Ref<IMovementHistoryModel> movementHistoryModel() const = 0;

    virtual const RefList<IItemModel>& itemList() const = 0;
    virtual Ref<IItemModel> getItemById(const std::string& id) const = 0;
    virtual Ref<IItemModel> selectedItem() const = 0;
    virtual ILevelModel& setSelectedItem_20(Ref<IItemModel> item) = 0;
    virtual ILevelModel& deselectAllItems() = 0;
    virtual Ref<IItemModel> lastInteractedItem() const = 0;
    virtual ILevelModel& setLastInteractedItem(Ref<IItemModel> item) = 0;
    /// Puts the item into the inventory and collects it; does nothing when it is there already.
    virtual ILevelModel& itemCollected(Ref<IItemModel> item) = 0;
    /// Takes the item out of the inventory and uses it up.
    virtual ILevelModel& itemConsumed(Ref<IItemModel> item) = 0;

    virtual const RefList<IMiniGameModel>& miniGameList() const = 0;
    virtual Ref<IMiniGameModel> getMiniGameById(const std::string& id) const = 0;
    virtual Ref<IMiniGameModel> currentMiniGame() const = 0;
    /// Announces every model, and clears silently.
    virtual ILevelModel& setCurrentMiniGame(Ref<IMiniGameModel> miniGame) = 0;

    virtual const RefList<ISoundItemModel>& soundItemList() const = 0;
    virtual Ref<ISoundItemModel> getSoundItemById(const std::string& id) const = 0;
    virtual const RefList<IAnimItemModel>& animItemList() const = 0;
    virtual Ref<IAnimItemModel> getAnimItemById(const std::string& id) const = 0;
    virtual Ref<IAnimItemModel> getAnimItemByFileName(const std::string& fileName) const = 0;
    virtual const RefList<ILabelItemModel>& labelItemList() const = 0;
    virtual Ref<ILabelItemModel> getLabelItemById(const std::string& id) const = 0;
    virtual const RefList<IScenarioItemModel>& scenarioItemList() const = 0;
    virtual Ref<IScenarioItemModel> getScenarioItemById(const std::string& id) const = 0;

    virtual Ref<ILevelStarListModel> levelStarListModel() const = 0;
    ILevelModel& starCollected(const std::string& starId);
    bool isStarCollected(const std::string& starId) const { return levelStarListModel()->isStarCollected(starId); }
};

} // namespace escape
