/*
 * Records a player's steps into a scenario and keeps the position while a scenario is played back.
 * Recording runs from startRecord() through addScenarioAction() to stopRecord(), which returns the
 * finished record. Playback needs preparePlayback() first, since it sets the scenario and the
 * current step that the later calls use. The model runs no command itself; it parses the current
 * step and announces each change.
 */
#include "escape/models/scenario/ScenarioPlayerModel.h"

#include "escape/commands/CommandAliases.h"

namespace escape {

using enum ScenarioPlayerModelMessage;

IScenarioPlayerModel& ScenarioPlayerModel::startRecord(const Ref<ScenarioConfigVo>& config,
                                                       const Value& levelSnapshot) {
    if (recording())
        throw Error("You should stop recording before starting a new one!");
    // Only these two settings go into the recording; the rest of the configuration is left out.
    const Record kept{{"actionDuration", config->actionDuration}, {"actionAutoPlay", config->actionAutoPlay}};
    openRecord = Recording{kept, levelSnapshot};
    bubbleMessage(RECORD_STARTED);
    return *this;
}

IScenarioPlayerModel& ScenarioPlayerModel::addScenarioAction(const Value& recordedStep) {
    if (!recording())
        throw Error("You should start record before adding new action!");
    openRecord->steps.push_back(recordedStep);
    return *this;
}

Value ScenarioPlayerModel::stopRecord() {
    // Empties openRecord before RECORD_COMPLETE goes out. The message is sent even when no
    // recording was open, and the result is then an empty value.
    const auto closed = std::exchange(openRecord, std::nullopt);
    bubbleMessage(RECORD_COMPLETE);
    if (!closed)
        return {};
    return Record{{"config", closed->config},
                  {"startFromSnapshot", closed->startFromSnapshot},
                  {"scenarioActionList", closed->steps}};
}

IScenarioPlayerModel& ScenarioPlayerModel::setIsPreparing(bool value) {
    preparing = value;
    return *this;
}

IScenarioPlayerModel& ScenarioPlayerModel::preparePlayback(Ref<ScenarioVo> prepared, int firstStep) {
    // Both checks come before the assignment, so a refused scenario leaves the former one and its
    // step untouched. With three steps, firstStep may be 0, 1 or 2.
    if (prepared->scenarioActionList.empty())
        throw Error("Scenario '{}' has no steps!", prepared->id);
    if (firstStep < 0 || firstStep >= std::ssize(prepared->scenarioActionList))
        throw Error("Scenario '{}' has no step {}!", prepared->id, firstStep);
    scenario = std::move(prepared);
    makeStepCurrent(firstStep);
    bubbleMessage(PLAYBACK_READY);
    return *this;
}

IScenarioPlayerModel& ScenarioPlayerModel::startPlayback() {
    isPlaying = true;
    preparing = false;
    bubbleMessage(PLAYBACK_STARTED);
    return *this;
}

IScenarioPlayerModel& ScenarioPlayerModel::gotoNextAction() {
    if (!hasNextAction())
        throw Error("Scenario '{}' has no further step!", scenario->id);
    makeStepCurrent(step.position + 1);
    bubbleMessage(GOTO_NEXT_ACTION);
    return *this;
}

IScenarioPlayerModel& ScenarioPlayerModel::playbackComplete() {
    // Leaves isPlaying as it is; stopPlayback() is what clears it.
    preparing = false;
    bubbleMessage(PLAYBACK_COMPLETE);
    return *this;
}

IScenarioPlayerModel& ScenarioPlayerModel::stopPlayback() {
    isPlaying = preparing = false;
    bubbleMessage(PLAYBACK_STOPPED);
    // Dropped only after the message is sent, so the scenario is still set at that moment.
    scenario = nullptr;
    return *this;
}

// Expects a position that the caller has checked. The step is replaced as a whole, so no alias,
// data or command class of the former step remains.
void ScenarioPlayerModel::makeStepCurrent(int position) {
    const auto& action = scenario->scenarioActionList[position];
    const auto line = AliasLine::parse(action->action, AliasLine::NullWord::EmptyText);
    step = {.action = action, .position = position, .alias = line.alias, .data = line.data};
    step.commandClass = line.commandClass();
}

} // namespace escape
