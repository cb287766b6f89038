/*
 * Holds the live state of an item and tells the rest of the game about its changes. init() loads
 * the configured values, and the operations then set their fields and lastAction before they call
 * report(), which bubbles the message first and announces the configured action second. Listeners
 * thus see the finished state. Touches take their own path through reportTouch(), and
 * setSnapshot() writes the fields without reporting.
 */
#include "escape/models/levelObjects/item/ItemModel.h"

#include "platform/Runtime.h"

namespace escape {

using enum ItemModelMessage;

ItemModel::ItemModel(Ref<ItemVo> vo) : LevelObjectModel(vo) {}

// Consumed and selected have no configured value and are left as they stand.
void ItemModel::init() {
    LevelObjectModel::init();
    isLocked = config().locked;
    isTouchable = config().touchable;
    isCollected = config().collected;
    state = config().currentState;
    collectionTime = config().collectedTimestamp;
}

void ItemModel::interactionOccurred() {
    reportTouch(INTERACTION_OCCURRED, config().onTouch);
}

void ItemModel::preInteractionOccurred() {
    reportTouch(PRE_INTERACTION_OCCURRED, config().onTouchDown);
}

void ItemModel::postInteractionOccurred() {
    reportTouch(POST_INTERACTION_OCCURRED, config().onTouchUp);
}

void ItemModel::collect() {
    // consume() leaves isCollected true, so both flags are tested: collect, consume, collect
    // passes the second time, clears isConsumed and renews the timestamp.
    if (isCollected && !isConsumed)
        return;
    isCollected = true;
    // Set directly and not through setEnabled(), so neither ENABLED_CHANGED nor onDisable follows.
    isConsumed = isEnabled = isSelected = false;
    collectionTime = runtime().environment().wallTime();
    lastAction = "collect";
    report(COLLECTED, config().onCollect);
}

void ItemModel::consume() {
    // There is no early return as in collect(): each call reports CONSUMED and its action again.
    isConsumed = true;
    isEnabled = isSelected = false;
    lastAction = "consume";
    report(CONSUMED, config().onConsume);
}

void ItemModel::unlock() {
    if (!isLocked)
        return;
    isLocked = false;
    lastAction = "unlock";
    // Passes the item's own id as the target; lock() leaves the target empty.
    report(LOCKED_CHANGED, config().onUnlock, id());
}

void ItemModel::lock() {
    if (isLocked)
        return;
    isLocked = true;
    lastAction = "lock";
    report(LOCKED_CHANGED, config().onLock);
}

void ItemModel::zoom() {
    lastAction = "zoom";
    announceAction(*this, HANDLE_ON_CHANGE_ACTION, onZoom(), "");
}

ILevelObjectModel& ItemModel::setEnabled(bool value) {
    if (isEnabled == value)
        return *this;
    isEnabled = value;
    // Both enabling and disabling drop the selection, without a SELECT_UNSELECT message.
    isSelected = false;
    lastAction = value ? "enable" : "disable";
    report(ENABLED_CHANGED, value ? config().onEnable : config().onDisable);
    return *this;
}

IItemModel& ItemModel::setSelected(bool value) {
    change(isSelected, value, SELECT_UNSELECT);
    return *this;
}

IItemModel& ItemModel::setTouchable(bool value) {
    // Compared before change() stores the value; afterwards the two would be equal.
    if (isTouchable != value)
        lastAction = "setTouchable";
    change(isTouchable, value, TOUCHABLE_CHANGED);
    return *this;
}

IItemModel& ItemModel::setShownMiniGame(Ref<IMiniGameModelImmutable> miniGame) {
    shownLock = std::move(miniGame);
    return *this;
}

IItemModel& ItemModel::setMiniGameCorrectResult(const OptionalText& value) {
    shownAnswer = value;
    return *this;
}

IItemModel& ItemModel::setCurrentState(int value) {
    if (state != value)
        lastAction = "changeState";
    enterState(value);
    return *this;
}

IItemModel& ItemModel::nextState() {
    // With three states the item goes 0, 1, 2 and then to 0 if it loops, or stays at 2. The sum is
    // made in long long because the state may be any int, and the largest one plus 1 would
    // overflow.
    if (state + 1LL < stateCount())
        return setCurrentState(state + 1);
    return config().loopStates ? setCurrentState(0) : *this;
}

void ItemModel::resetState() {
    // Skips setCurrentState(), so lastAction keeps its word although the change is still reported.
    if (config().loopStates && config().autoStateReset)
        enterState(0);
}

void ItemModel::enterState(int value) {
    // The new state is stored before the report, and an equal one reports nothing.
    if (std::exchange(state, value) != value)
        report(STATE_CHANGED, config().onStateChange);
}

Value ItemModel::snapshot() const {
    // The shown answer, the shown lock and lastAction are not saved.
    return snapshotWith({{"touchable", isTouchable},
                         {"collected", isCollected},
                         {"locked", isLocked},
                         {"currentState", state},
                         {"consumed", isConsumed},
                         {"selected", isSelected},
                         {"collectedTimestamp", collectionTime}});
}

IAppObjectModel& ItemModel::setSnapshot(const Value& record) {
    LevelObjectModel::setSnapshot(record);
    isTouchable = record["touchable"].boolOr(isTouchable);
    isCollected = record["collected"].boolOr(isCollected);
    isLocked = record["locked"].boolOr(isLocked);
    state = record["currentState"].intOr(state);
    isConsumed = record["consumed"].boolOr(isConsumed);
    isSelected = record["selected"].boolOr(isSelected);
    collectionTime = record["collectedTimestamp"].numberOr(collectionTime);
    return *this;
}

void ItemModel::reportTouch(ItemModelMessage message, const Ref<ActionVo>& action) {
    bubbleMessage(message);
    // Since isCollected outlives consumption, a used-up item stays silent too. The flag is read
    // after the message, so a collection made while it bubbles also stops the action.
    if (!isCollected)
        announceAction(*this, HANDLE_ON_CHANGE_ACTION, action, id());
}

void ItemModel::report(ItemModelMessage message, const Ref<ActionVo>& action, const std::string& targetItemId) {
    bubbleMessage(message);
    announceAction(*this, HANDLE_ON_CHANGE_ACTION, action, targetItemId);
}

} // namespace escape
