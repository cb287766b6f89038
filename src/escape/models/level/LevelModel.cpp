/*
 * Builds the level's child models from the configuration and keeps what they share: the current
 * location, the inventory, the selection, the walkthrough and the progress. Changes asked of the
 * level are made here and largely announced by messages, while the listeners set up in init() take
 * in what the children report: a changed view, a selected or a consumed item. An item enters the
 * inventory through itemCollected() and leaves it through itemConsumed(), and each reported
 * consumption recounts the progress. init() must run first, since it fills the lists that the
 * lookups search.
 */
#include "escape/models/level/LevelModel.h"

namespace escape {
namespace {

/// Using up every item does not yet open the exit.
constexpr double progressBeforeCompletion = 0.98;

// The return type follows the list, so one template serves each kind of model that is looked up by
// id.
template <class Models>
auto lookUp(const Models& models, const std::string& id, const char* complaint) {
    auto model = models.find(id);
    if (!model)
        loge(complaint + id);
    return model;
}

/// Higher priorities first; within one, the items without a collection time, then the older.
auto inventoryRank(const Ref<IItemModelImmutable>& item) {
    const double time = item->collectedTimestamp();
    // Pairs sort in ascending order, so the priority is negated: 5 becomes -5 and comes before 0.
    // A missing time is NaN, which compares false with everything and would spoil the sort, so it
    // is replaced by the lowest value.
    return std::pair(-static_cast<double>(item->inventoryPriority()), std::isnan(time) ? -HUGE_VAL : time);
}

} // namespace

void LevelModel::init() {
    AbstractAppObjectModelImmutable::init();
    // Assigned directly and not through setMusicTheme(), so no MUSIC_THEME_CHANGED goes out while
    // the level is being built.
    theme = data->musicTheme;

    addModel(history = modelFactory->getInstance<IMovementHistoryModel>(data->movementHistory));
    addModel(stars = modelFactory->getInstance<ILevelStarListModel>());
    addChildren(miniGames, data->miniGameList);
    addChildren(sounds, data->soundItemList);
    addChildren(anims, data->animItemList);
    addChildren(labels, data->labelItemList);
    addChildren(scenarios, data->scenarioItemList);
    // Items must come after the mini-games, because showMiniGameAnswer() looks those up.
    for (const auto& record : data->itemList)
        addItem(record);
    addChildren(locations, data->locationList);

    // Added last, so that messages sent while the children are being built are not taken for
    // changes in play.
    addMessageListener(LocationModelMessage::VIEW_CHANGED, {this, &LevelModel::onViewChanged});
    addMessageListener(ItemModelMessage::SELECT_UNSELECT, {this, &LevelModel::onItemSelectionChanged});
    addMessageListener(ItemModelMessage::CONSUMED, {this, &LevelModel::onItemConsumed});
}

template <class Models, class Vo>
void LevelModel::addChildren(Models& models, const RefList<Vo>& records) {
    // Building fills the list for lookups; addModel() then makes each model a child, whose
    // messages can reach the listeners of init().
    models.build(*modelFactory, records);
    for (const auto& model : models.all())
        addModel(model);
}

void LevelModel::addItem(const Ref<ItemVo>& record) {
    // Passed on as a function, so the registry is searched only when the record names a class;
    // otherwise the factory is asked for IItemModel.
    const auto findKind = [&] { return ClassRegistry::instance().lookUp(*record->qualifiedModelClass).type; };
    const Class kind =
        record->qualifiedModelClass ? readPartOf(record->json, "qualifiedModelClass", findKind) : classOf<IItemModel>;
    const auto item = fromValue<IItemModel>(modelFactory->getInstance(kind, record));

    showMiniGameAnswer(*item);
    // One item with a priority is enough, and later items cannot unset the flag.
    hasPriorities = hasPriorities || item->inventoryPriority() != ItemVo::noPriority;
    // These items make up the total in countProgress(); one that cannot be collected, or whose use
    // is marked as not affecting progress, stays out of it.
    if (item->collectable() && item->consumeAffectsProgress())
        itemsCountedForProgress.push_back(item);
    addModel(items.append(item));
}

void LevelModel::showMiniGameAnswer(IItemModel& item) const {
    // The correct value is read once, here. Progress changes during play, so for that the item
    // gets the mini-game itself.
    if (const OptionalText& miniGameId = item.showCorrectResultOfMiniGame())
        item.setMiniGameCorrectResult(getMiniGameById(*miniGameId)->correctValue());
    if (const OptionalText& miniGameId = item.showProgressOfMiniGame())
        item.setShownMiniGame(getMiniGameById(*miniGameId));
}

ILevelModel& LevelModel::setCompleted(bool value) {
    change(isCompleted, value, LevelModelMessage::LEVEL_COMPLETE);
    return *this;
}

ILevelModel& LevelModel::setHasUnsavedChanges(bool value) {
    isUnsaved = value;
    return *this;
}

ILevelModel& LevelModel::increaseTotalPlayTime(double milliseconds) {
    playTime += milliseconds;
    bubbleMessage(LevelModelMessage::PLAYTIME_UPDATED);
    return *this;
}

ILevelModel& LevelModel::setCurrentScenarioId(const OptionalText& id) {
    // Tested before the new id is stored, since it needs the old one. At step 3, naming the same
    // walkthrough again keeps 3 and still sends the message, while another id or none gives 0.
    if (!id || id != scenarioId)
        scenarioStep = 0;
    scenarioId = id;
    if (scenarioId)
        bubbleMessage(LevelModelMessage::SCENARIO_SETTED);
    return *this;
}

ILevelModel& LevelModel::setCurrentScenarioStep(int position) {
    // A negative position becomes the first step; no upper limit is applied.
    scenarioStep = std::max(position, 0);
    return *this;
}

ILevelModel& LevelModel::setCurrentMiniGame(Ref<IMiniGameModel> miniGame) {
    shownMiniGame = std::move(miniGame);
    if (shownMiniGame)
        bubbleMessage(LevelModelMessage::MINIGAME_SETTED);
    return *this;
}

ILevelModel& LevelModel::setMusicTheme(const OptionalText& id) {
    change(theme, id, LevelModelMessage::MUSIC_THEME_CHANGED);
    return *this;
}

ILevelModel& LevelModel::playMusicTheme() {
    bubbleMessage(LevelModelMessage::MUSIC_THEME_PLAY);
    return *this;
}

ILevelModel& LevelModel::gotoLocation(const std::string& locationId, bool toDefaultIndex) {
    // Looked up first, so an unknown id throws while the level is still unchanged.
    const auto destination = requireLocation(locationId);
    // Must be read before location is replaced, as the view being left belongs to the old
    // location. This needs a current location.
    previousView = location->currentView();
    // Tells onViewChanged() to keep this previousView when the new location reports its view;
    // otherwise that location's own earlier view would replace it.
    locationAlsoChanged = true;
    location = destination;
    bubbleMessage(LevelModelMessage::LOCATION_CHANGED);
    location->gotoViewIndex(toDefaultIndex ? location->defaultViewIndex() : location->currentViewIndex());
    return *this;
}

void LevelModel::onViewChanged(const IMessage& message) {
    // exchange() reads and clears the flag together, so only the first view change after
    // gotoLocation() is passed over. A change within one location takes the previous view from
    // that location.
    if (!std::exchange(locationAlsoChanged, false))
        previousView = message.targetAs<ILocationModel>()->previousView();
}

ILevelModel& LevelModel::resetPreviousViewItemsStates() {
    const auto view = previousView; // an item's action may lead to another view meanwhile
    if (!view)
        return *this;
    for (const auto& placement : view->itemList()) {
        const auto item = getItemById(placement->id());
        // An item with no condition of this type is reset too, since the test is then true. Items
        // are tested one by one, so an earlier reset can affect the conditions of a later item.
        if (extraConditionMet(item->extraConditionList(), ExtraConditionVo::CONDITION_STATE_CHANGE))
            item->resetState();
    }
    return *this;
}

ILevelModel& LevelModel::setLastInteractedItem(Ref<IItemModel> item) {
    lastTouched = std::move(item);
    return *this;
}

ILevelModel& LevelModel::setSelectedItem_20(Ref<IItemModel> item) {
    if (item != selection) {
        // The slot is filled here as well, so that it holds the item whether or not setSelected()
        // leads to onItemSelectionChanged().
        item->setSelected(true);
        fillSelectionSlot(item);
    }
    return *this;
}

ILevelModel& LevelModel::deselectAllItems() {
    // The slot is not touched here; onItemSelectionChanged() empties it when an item reports its
    // change.
    for (const auto& item : items.all())
        item->setSelected(false);
    return *this;
}

void LevelModel::onItemSelectionChanged(const IMessage& message) {
    const auto item = message.targetAs<IItemModel>();
    // Emptied first in either case, so a newly selected item gives two SELECTED_ITEM_CHANGED
    // messages: one with no selection, then one with the item.
    fillSelectionSlot(nullptr);
    if (item->selected())
        fillSelectionSlot(item);
}

void LevelModel::fillSelectionSlot(Ref<IItemModel> item) {
    selection = std::move(item);
    bubbleMessage(LevelModelMessage::SELECTED_ITEM_CHANGED);
}

ILevelModel& LevelModel::itemCollected(Ref<IItemModel> item) {
    if (ranges::count(inventory, item) > 0)
        return *this;
    inventory.push_back(item);
    // Sorted before the message, so that listeners find the item in its final place.
    sortInventory();
    bubbleMessage(LevelModelMessage::ITEM_COLLECTED, Record{{"model", item}});
    item->collect();
    return *this;
}

ILevelModel& LevelModel::itemConsumed(Ref<IItemModel> item) {
    // An item that is not in the inventory is announced and consumed all the same.
    if (std::erase(inventory, item) > 0)
        sortInventory();
    bubbleMessage(LevelModelMessage::ITEM_CONSUMED, Record{{"model", item}});
    // The selection and the progress are left to onItemConsumed(), which also serves items that
    // are consumed without passing through here.
    item->consume();
    return *this;
}

void LevelModel::onItemConsumed(const IMessage& message) {
    // Consuming some other item leaves the selection alone.
    if (message.targetAs<IItemModel>() == selection)
        fillSelectionSlot(nullptr);
    countProgress();
}

void LevelModel::sortInventory() {
    // Stable, so items of equal priority and time keep their present order.
    ranges::stable_sort(inventory, {}, inventoryRank);
}

void LevelModel::countProgress() {
    const auto total = std::ssize(itemsCountedForProgress);
    const auto used = ranges::count_if(itemsCountedForProgress, [](const auto& item) { return item->consumed(); });
    // Without counted items the old value stays and nothing is divided by zero. With 4 items, 1
    // used gives 0.25 and all 4 give 0.98, not 1. The cast matters: in whole numbers 1 / 4 would
    // be 0.
    if (total > 0)
        countedProgress = used == total ? progressBeforeCompletion : static_cast<double>(used) / total;
    logd(formatText("Level progress: {}%", std::lround(countedProgress * 100)));
    // Sent on every count, even when the consumed item is not among those counted and the value is
    // the same.
    bubbleMessage(LevelModelMessage::PROGRESS_UPDATED);
}

Texts LevelModel::itemIdList() const {
    Texts ids;
    for (const auto& item : items.all())
        ids.push_back(item->id());
    return ids;
}

// Throws where lookUp() would log and answer none, because gotoLocation() cannot go on without a
// destination.
Ref<ILocationModel> LevelModel::requireLocation(const std::string& id) const {
    if (const auto found = locations.find(id))
        return found;
    throw Error(locationNotFound(id));
}

Ref<IViewModel> LevelModel::getViewById(const std::string& viewId) const {
    // Locations are searched in list order, so an id used in two of them gives the view of the
    // first.
    for (const auto& candidate : locations.all()) {
        if (const auto view = candidate->getViewById(viewId))
            return view;
    }
    throw Error("View not found: {}", viewId);
}

// The name is compared with videoId() and not with the model's id, so lookUp() does not serve
// here. When several share a video, the first is returned.
Ref<IAnimItemModel> LevelModel::getAnimItemByFileName(const std::string& fileName) const {
    for (const auto& anim : anims.all()) {
        if (anim->videoId() == fileName)
            return anim;
    }
    loge("Anim item not found: " + fileName);
    return nullptr;
}

Ref<IItemModel> LevelModel::getItemById(const std::string& id) const {
    return lookUp(items, id, "Item not found: ");
}

Ref<IMiniGameModel> LevelModel::getMiniGameById(const std::string& id) const {
    return lookUp(miniGames, id, "MiniGame not found: ");
}

// Like the other immutable lookups below, it goes through the mutable one and only narrows the
// type, so a missing id is logged in the same words.
Ref<IMiniGameModelImmutable> LevelModel::getMiniGameByIdImmutable(const std::string& id) const {
    return getMiniGameById(id);
}

Ref<ISoundItemModel> LevelModel::getSoundItemById(const std::string& id) const {
    return lookUp(sounds, id, "Sound item not found: ");
}

Ref<ISoundItemModelImmutable> LevelModel::getSoundItemByIdImmutable(const std::string& id) const {
    return getSoundItemById(id);
}

Ref<IAnimItemModel> LevelModel::getAnimItemById(const std::string& id) const {
    return lookUp(anims, id, "Anim item not found: ");
}

Ref<IAnimItemModelImmutable> LevelModel::getAnimItemByIdImmutable(const std::string& id) const {
    return getAnimItemById(id);
}

Ref<ILabelItemModel> LevelModel::getLabelItemById(const std::string& id) const {
    return lookUp(labels, id, "Label item not found: ");
}

Ref<ILabelItemModelImmutable> LevelModel::getLabelItemByIdImmutable(const std::string& id) const {
    return getLabelItemById(id);
}

Ref<IScenarioItemModel> LevelModel::getScenarioItemById(const std::string& id) const {
    return lookUp(scenarios, id, "Scenario item not found: ");
}

Ref<IScenarioItemModelImmutable> LevelModel::getScenarioItemByIdImmutable(const std::string& id) const {
    return getScenarioItemById(id);
}

} // namespace escape
