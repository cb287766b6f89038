/*
 * Keeps the state of one mini-game: its answer, the player's progress and whether the completion
 * action still has to run. init() settles the answer from the configuration, and setSnapshot()
 * settles it again from a record, both through takeOrDrawAnswer(). The other setters change one
 * flag or value, and some also send a message for the screen or the level to act on.
 */
#include "escape/models/minigame/MiniGameModel.h"

#include "platform/Runtime.h"

namespace escape {
namespace {

// Joins the digits with commas, so a count of 3 may give "4,0,7".
std::string drawDigits(int count) {
    Texts digits;
    for (int drawn = 0; drawn < count; ++drawn)
        digits.push_back(std::to_string(runtime().environment().randomBelow(10)));
    return join(digits, ",");
}

} // namespace

void MiniGameModel::init() {
    AbstractAppObjectModelImmutable::init();
    takeOrDrawAnswer(vo->correctValue);
}

void MiniGameModel::reset() {
    completed = actionIsDue = false;
    progress = {};
}

void MiniGameModel::complete() {
    // Reads completed before the next line sets it. A second call therefore does not revive an
    // action that has already run, but an action still due stays due.
    actionIsDue = actionIsDue || !completed;
    completed = true;
}

IMiniGameModel& MiniGameModel::setCanComplete(bool value) {
    guardsHeld = value;
    return *this;
}

IMiniGameModel& MiniGameModel::setProgressSnapshot(const Value& value) {
    change(progress, value, MiniGameModelMessage::PROGRESS_CHANGED);
    return *this;
}

void MiniGameModel::invoke(const OptionalText& params) {
    bubbleMessage(MiniGameModelMessage::INVOKED, Record{{"params", params}});
}

IMiniGameModel& MiniGameModel::setCompleteIsPending(bool value) {
    // Passing false ends the pending state without cancelling the action;
    // setCompletionIsDue(false) does that.
    actionIsDue = actionIsDue || value;
    change(completing, value, MiniGameModelMessage::COMPLETE_PENDING_CHANGED);
    return *this;
}

IMiniGameModel& MiniGameModel::setCompletionIsDue(bool value) {
    actionIsDue = value;
    return *this;
}

IMiniGameModel& MiniGameModel::updateProgress() {
    bubbleMessage(MiniGameModelMessage::UPDATE_PROGRESS);
    return *this;
}

IMiniGameModel& MiniGameModel::setIsPreparing(bool value) {
    change(preparing, value, MiniGameModelMessage::IS_PREPARING_CHANGED);
    return *this;
}

Value MiniGameModel::snapshot() const {
    Record record{{"id", id()}, {"isCompleted", completed}, {"correctValue", answer}};
    if (progress.present())
        record.set("progressSnapshot", progress);
    // The saved key reads like completeIsPending(), but it holds actionIsDue. The pending,
    // preparing and guard flags are not saved.
    if (actionIsDue)
        record.set("completionIsPending", true);
    return record;
}

IAppObjectModel& MiniGameModel::setSnapshot(const Value& record) {
    completed = record["isCompleted"].truthy();
    actionIsDue = record["completionIsPending"].truthy();
    // A record without progress keeps the progress already held, whereas the two flags above fall
    // back to false.
    if (record["progressSnapshot"].present())
        progress = record["progressSnapshot"];

    // The configuration, applied as the first snapshot, may state a fixed answer beside the rule that overrides it.
    const bool asksForDraw = record["correctValueIsRandom"].present();
    takeOrDrawAnswer(asksForDraw ? std::nullopt : record["correctValue"].optionalText());
    return *this;
}

void MiniGameModel::takeOrDrawAnswer(const OptionalText& given) {
    // An empty text counts as no answer, so the random rule, if there is one, draws instead.
    if (given && !given->empty())
        answer = given;
    else if (vo->correctValueIsRandom)
        answer = drawDigits(vo->correctValueIsRandom->count);
    else
        answer = std::nullopt;
}

} // namespace escape
