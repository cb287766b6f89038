/*
 * Counts an item's seconds down with a repeating timer, announcing one action per second and a
 * last one when the time is over. The timer and secondsLeft together hold the state: no timer
 * means that the countdown has ended, while a stopped one means that it has yet to start.
 * Snapshots save and rebuild both.
 */
#include "content/models/TimerItemModel.h"

namespace content {
namespace {

// Negative times become 0, because the countdown ends only on exactly 0.
int readSeconds(const Value& customData) {
    return std::max(0, customData["timeSeconds"].toInt());
}

Ref<ActionVo> readTimerAction(const Value& item, std::string_view key, const std::string& apiVersion) {
    return readPartOf(item, key, [&] { return readTruthy<ActionVo>(item["customData"][key], apiVersion); });
}

} // namespace

TimerItemVo::TimerItemVo(const Value& record, const std::string& version)
    : ItemVo(record, version),
      timeSeconds(readSeconds(requiredKey(record, "customData"))),
      onTimerTick(readTimerAction(record, "onTimerTick", version)),
      onTimerComplete(readTimerAction(record, "onTimerComplete", version)) {}

void TimerItemModel::init() {
    ItemModel::init();
    secondsLeft = config().timeSeconds;
    makeTimer(isEnabled);
}

ILevelObjectModel& TimerItemModel::setEnabled(bool value) {
    ItemModel::setEnabled(value);
    if (!isEnabled)
        return *this;
    if (!timer)
        secondsLeft = config().timeSeconds;
    makeTimer(true);
    return *this;
}

Value TimerItemModel::snapshot() const {
    Record customData{{"timeSeconds", secondsLeft}};
    // At 0 with the timer running, the final action is still due. Without this mark a restored
    // item would look finished and never announce it.
    if (completionIsPending())
        customData.set("completionIsPending", true);
    return Record(ItemModel::snapshot().record()).set("customData", customData);
}

IAppObjectModel& TimerItemModel::setSnapshot(const Value& record) {
    ItemModel::setSnapshot(record);
    const Value& customData = record["customData"];
    const bool mustComplete = customData.present() ? customData["completionIsPending"].truthy() : completionIsPending();
    if (customData.present())
        secondsLeft = readSeconds(customData);

    if (secondsLeft > 0 || mustComplete)
        makeTimer(isEnabled || mustComplete);
    else
        dropTimer();
    return *this;
}

void TimerItemModel::release() {
    dropTimer();
    ItemModel::release();
}

// Drops the old timer first, so that two never count at once.
void TimerItemModel::makeTimer(bool running) {
    dropTimer();
    timer = make<Timer>(1000);
    timer->addEventListener(TimerEvent::TIMER, {this, &TimerItemModel::onSecondPassed});
    if (running)
        timer->start();
}

void TimerItemModel::dropTimer() {
    if (const auto dropped = std::exchange(timer, nullptr))
        dropped->stop();
}

// From 2 seconds, the first two calls leave 1 and 0 and announce ticks; the third announces
// completion. State changes before the announcement, so an action that enables the item again
// starts a full countdown.
void TimerItemModel::onSecondPassed() {
    const bool isOver = secondsLeft == 0;
    if (isOver)
        dropTimer();
    else
        --secondsLeft;
    announceAction(*this, ItemModelMessage::HANDLE_ON_CHANGE_ACTION,
                   isOver ? config().onTimerComplete : config().onTimerTick);
}

} // namespace content
