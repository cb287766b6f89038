/// The level built from its configuration. LevelSnapshot.cpp holds how its state is written and restored.
#pragma once

#include "escape/models/level/ILevelModel.h"
#include "escape/models/level/LevelVo.h"

namespace escape {

// Holds the running state of one level: its child models, the current location, the inventory and
// selection, progress, and the walkthrough in play. Most getters come in pairs that hand out the
// same objects as changeable or read-only types. Lookups by id tie snapshot records to the child
// models. Restoring checks the record first, then sets mini-games, sounds, animations, items and
// locations in that order, and only then the current location, the walkthrough and progress. A
// reset takes the same path with the configuration as its record.
class LevelModel final : public AbstractAppObjectModelImmutable, public virtual ILevelModel {
public:
    void init() override;

    /// What the context forwards to its models stops here.
    void dispatchMessageToChildren(const IMessage&) override {}

    // Recounts progress through a const_cast before writing it, so the model must not itself be
    // declared const. Labels, scenario items, the music theme and the completed flag are not
    // written.
    Value snapshot() const override;
    // Gives the text of the first fault, or nothing if the record can be applied. Ids in
    // locationList are tested before currentLocationId, and each must name a location here.
    // Unknown items, sounds, animations and mini-games are no fault, because restoring skips their
    // records.
    OptionalText snapshotFault(const Value& record) const override;
    // Throws on a fault before anything has changed, so a refused record leaves the level as it
    // was. SNAPSHOT_SETTED goes out last, when progress has been recounted and listeners can read
    // the whole new state.
    IAppObjectModel& setSnapshot(const Value& record) override;
    ILevelModel& resetToInitial() override;

    const std::string& id() const override { return data->id; }
    const std::string& apiVersion() const override { return data->apiVersion; }
    const OptionalText& musicTheme() const override { return theme; }
    const OptionalText& currentScenarioId() const override { return scenarioId; }
    int currentScenarioStep() const override { return scenarioStep; }
    bool completed() const override { return isCompleted; }
    double totalPlayTime() const override { return playTime; }
    // A completed level reports 1 whatever was counted, while the snapshot writes the count
    // itself: with 0.8 counted, this gives 1 and the record holds 0.8.
    double progress() const override { return isCompleted ? 1 : countedProgress; }
    ILevelModel& setCompleted(bool value) override;
    bool hasUnsavedChanges() const override { return isUnsaved; }
    ILevelModel& setHasUnsavedChanges(bool value) override;
    ILevelModel& increaseTotalPlayTime(double milliseconds) override;
    // setSnapshot() passes the scenarioId field itself, so `id` can refer to the very field being
    // set. It also sets scenarioStep beforehand, so that the walkthrough can start from that step.
    ILevelModel& setCurrentScenarioId(const OptionalText& id) override;
    ILevelModel& setCurrentScenarioStep(int position) override;
    ILevelModel& setMusicTheme(const OptionalText& id) override;
    ILevelModel& playMusicTheme() override;

    const RefList<ILocationModel>& locationList() const override { return locations.all(); }
    const RefList<ILocationModelImmutable>& locationListImmutable() const override { return locations.allImmutable(); }
    Ref<ILocationModel> currentLocation() const override { return location; }
    Ref<ILocationModelImmutable> currentLocationImmutable() const override { return location; }
    // Compares with the first location in list order, which need not be the configured starting
    // one. front() needs a list that is not empty; LevelVo ensures this by refusing a
    // currentLocationId that is not in its list.
    bool onFirstLocation() const override { return location == locations.all().front(); }
    bool isOnItemView(const OptionalText& viewId) const override { return location->currentView()->id() == viewId; }
    Ref<IViewModel> getViewById(const std::string& viewId) const override;
    ILevelModel& gotoLocation(const std::string& locationId, bool toDefaultIndex = false) override;
    ILevelModel& resetPreviousViewItemsStates() override;
    Ref<IMovementHistoryModel> movementHistoryModel() const override { return history; }
    Ref<IMovementHistoryModelImmutable> movementHistoryModelImmutable() const override { return history; }

    const RefList<IItemModel>& itemList() const override { return items.all(); }
    const RefList<IItemModelImmutable>& itemListImmutable() const override { return items.allImmutable(); }
    Texts itemIdList() const override;
    // Null when no item has the id; restoreItems() relies on this to pass over such records.
    Ref<IItemModel> getItemById(const std::string& id) const override;
    Ref<IItemModelImmutable> getItemByIdImmutable(const std::string& id) const override { return getItemById(id); }
    Ref<IItemModel> lastInteractedItem() const override { return lastTouched; }
    ILevelModel& setLastInteractedItem(Ref<IItemModel> item) override;

    Ref<IItemModel> selectedItem() const override { return selection; }
    Ref<IItemModelImmutable> selectedItemImmutable() const override { return selection; }
    ILevelModel& setSelectedItem_20(Ref<IItemModel> item) override;
    ILevelModel& deselectAllItems() override;

    const RefList<IItemModelImmutable>& collectedItemsImmutable() const override { return inventory; }
    bool needToSortInventoryItems() const override { return hasPriorities; }
    ILevelModel& itemCollected(Ref<IItemModel> item) override;
    ILevelModel& itemConsumed(Ref<IItemModel> item) override;

    const RefList<IMiniGameModel>& miniGameList() const override { return miniGames.all(); }
    const RefList<IMiniGameModelImmutable>& miniGameListImmutable() const override { return miniGames.allImmutable(); }
    // setSnapshot() hands this, getSoundItemById() and getAnimItemById() to restoreEach() as
    // member pointers, so their signatures must stay alike. A null result makes the record be
    // skipped.
    Ref<IMiniGameModel> getMiniGameById(const std::string& id) const override;
    Ref<IMiniGameModelImmutable> getMiniGameByIdImmutable(const std::string& id) const override;
    Ref<IMiniGameModel> currentMiniGame() const override { return shownMiniGame; }
    Ref<IMiniGameModelImmutable> currentMiniGameImmutable() const override { return shownMiniGame; }
    ILevelModel& setCurrentMiniGame(Ref<IMiniGameModel> miniGame) override;

    const RefList<ISoundItemModel>& soundItemList() const override { return sounds.all(); }
    const RefList<ISoundItemModelImmutable>& soundItemListImmutable() const override { return sounds.allImmutable(); }
    Ref<ISoundItemModel> getSoundItemById(const std::string& id) const override;
    Ref<ISoundItemModelImmutable> getSoundItemByIdImmutable(const std::string& id) const override;

    const RefList<IAnimItemModel>& animItemList() const override { return anims.all(); }
    const RefList<IAnimItemModelImmutable>& animItemListImmutable() const override { return anims.allImmutable(); }
    Ref<IAnimItemModel> getAnimItemById(const std::string& id) const override;
    Ref<IAnimItemModelImmutable> getAnimItemByIdImmutable(const std::string& id) const override;
    Ref<IAnimItemModel> getAnimItemByFileName(const std::string& fileName) const override;

    const RefList<ILabelItemModel>& labelItemList() const override { return labels.all(); }
    const RefList<ILabelItemModelImmutable>& labelItemListImmutable() const override { return labels.allImmutable(); }
    Ref<ILabelItemModel> getLabelItemById(const std::string& id) const override;
    Ref<ILabelItemModelImmutable> getLabelItemByIdImmutable(const std::string& id) const override;

    const RefList<IScenarioItemModel>& scenarioItemList() const override { return scenarios.all(); }
    const RefList<IScenarioItemModelImmutable>& scenarioItemListImmutable() const override {
        return scenarios.allImmutable();
    }
    Ref<IScenarioItemModel> getScenarioItemById(const std::string& id) const override;
    Ref<IScenarioItemModelImmutable> getScenarioItemByIdImmutable(const std::string& id) const override;

    Ref<ILevelStarListModel> levelStarListModel() const override { return stars; }
    Ref<ILevelStarListModelImmutable> levelStarListModelImmutable() const override { return stars; }

private:
    template <class Models, class Vo>
    void addChildren(Models& models, const RefList<Vo>& records);
    void addItem(const Ref<ItemVo>& record);
    // Called after the item's own record is applied, so that the answer is not overwritten by it.
    // The mini-games must have been restored by then.
    void showMiniGameAnswer(IItemModel& item) const;
    Ref<ILocationModel> requireLocation(const std::string& id) const;

    void onViewChanged(const IMessage& message);
    void onItemSelectionChanged(const IMessage& message);
    void onItemConsumed(const IMessage& message);

    // Null empties the slot. setSnapshot() does so before items are restored, so a selection from
    // earlier play does not outlive a record in which nothing is selected.
    void fillSelectionSlot(Ref<IItemModel> item);
    void sortInventory();
    void countProgress();

    // Rebuilds the inventory from the records alone, with items that are collected and not
    // consumed. An item listed twice is applied twice but held once: key, key, lamp gives key,
    // lamp.
    void restoreItems(const Value& records);
    // Without a location list, sends every location to its default view. With one, a location that
    // the list leaves out stays as it is.
    void restoreLocations(const Value& records);

    Autowired<LevelVo> data{this};

    Ref<IMovementHistoryModel> history;
    Ref<ILevelStarListModel> stars;
    // The getters return both lists of a ModelList by reference, so the lists have to be kept
    // there and not built for a call.
    ModelList<IMiniGameModel, IMiniGameModelImmutable> miniGames;
    ModelList<ISoundItemModel, ISoundItemModelImmutable> sounds;
    ModelList<IAnimItemModel, IAnimItemModelImmutable> anims;
    ModelList<ILabelItemModel, ILabelItemModelImmutable> labels;
    ModelList<IScenarioItemModel, IScenarioItemModelImmutable> scenarios;
    ModelList<IItemModel, IItemModelImmutable> items;
    ModelList<ILocationModel, ILocationModelImmutable> locations;

    // Must be set before snapshot(), onFirstLocation() or isOnItemView() is used, as snapshot()
    // and isOnItemView() follow it without a null check.
    Ref<ILocationModel> location;
    Ref<IViewModel> previousView;
    /// Set while gotoLocation() enters a view: the view left is then the old location's, not the new one's.
    bool locationAlsoChanged = false;

    RefList<IItemModelImmutable> inventory;
    bool hasPriorities = false;
    Ref<IItemModel> selection;
    Ref<IItemModel> lastTouched;

    RefList<IItemModel> itemsCountedForProgress;
    double countedProgress = 0;
    bool isCompleted = false;
    bool isUnsaved = false;
    // In milliseconds. A stored value that is not finite is ignored when a snapshot is applied,
    // and the present time stays.
    double playTime = 0;

    Ref<IMiniGameModel> shownMiniGame;
    OptionalText scenarioId;
    // 0 means from the start and is left out of the snapshot. A negative stored step is raised to
    // 0, so -2 starts like 0, while 3 is kept.
    int scenarioStep = 0;
    OptionalText theme;
};

} // namespace escape
