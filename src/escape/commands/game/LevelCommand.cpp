/*
 * Answers what level commands ask before they act: whether an object's conditions allow a change,
 * whether the player sees an item, and what a walkthrough is doing. The checks read the models and
 * log a refusal without changing the level. A command can take the waiting walkthrough step before
 * it acts and hand it to finishGuidedStep afterwards, which moves the walkthrough on.
 */
#include "escape/commands/game/LevelCommand.h"

#include "escape/commands/game/ScenarioCommands.h"

namespace escape {

void logProgress(const std::string& line) {
    logcmd(line);
    logprog(line);
}

OptionalText textOrNone(const std::string& text) {
    return text.empty() || text == "null" ? OptionalText() : text;
}

LevelCommand::LevelCommand() = default;
LevelCommand::~LevelCommand() = default;

bool LevelCommand::meetsConditions(const ILevelObjectModelImmutable& object, std::string_view type,
                                   std::string_view verb) const {
    return ensure(levelModel->extraConditionMet(object.extraConditionList(), type),
                  "Cannot {}. Doesn't meet all extra conditions", verb);
}

bool LevelCommand::mayEnable(const ILevelObjectModelImmutable& object) const {
    // Two condition types must hold, the one for enabling and the one shared with disabling. The
    // && stops at the first refusal, so a single reason is logged.
    return meetsConditions(object, ExtraConditionVo::CONDITION_ENABLE, "enable item") &&
           meetsConditions(object, ExtraConditionVo::CONDITION_ENABLE_OR_DISABLE, "enable or disable item");
}

bool LevelCommand::mayDisable(const ILevelObjectModelImmutable& object) const {
    return meetsConditions(object, ExtraConditionVo::CONDITION_DISABLE, "disable item") &&
           meetsConditions(object, ExtraConditionVo::CONDITION_ENABLE_OR_DISABLE, "enable or disable item");
}

bool LevelCommand::isInSight(const IItemModelImmutable& item, std::string_view refusal, std::string_view role) const {
    if (ensure(levelModel->isOnItemView(item.placedOnView()), refusal))
        return true;
    logcmd(formatText("Current view: '{}'; {} view: '{}'", levelModel->currentLocation()->currentView()->id(), role,
                      item.placedOnView()));
    return false;
}

bool LevelCommand::isFreePlay() const {
    return !scenarioModel->playing() && !scenarioModel->isPreparing() && !scenarioModel->recording();
}

bool LevelCommand::walkthroughKeepsItsResult() const {
    return scenarioModel->playing() && (scenarioModel->playbackScenarioAffectsProgress() ||
                                        scenarioModel->playbackScenarioAffectsProgressOnCompleteOnly());
}

// Narrower than walkthroughKeepsItsResult: an auto-played walkthrough that affects progress passes
// there but fails here.
bool LevelCommand::playerMakesProgressInWalkthrough() const {
    return walkthroughKeepsItsResult() && !scenarioModel->playbackScenarioIsAutoPlay() && !scenarioModel->recording();
}

Ref<ScenarioActionVo> LevelCommand::guidedStep() const {
    return scenarioModel->waitsForPlayer() ? scenarioModel->currentAction() : nullptr;
}

Ref<ScenarioActionVo> LevelCommand::guidedStepOf(Class command) const {
    return scenarioModel->currentActionCommandClass() == command ? guidedStep() : nullptr;
}

void LevelCommand::finishGuidedStep(const Ref<ScenarioActionVo>& step) {
    // The step is compared with the one waiting now. If the command's own effects have already
    // moved the walkthrough on, the two differ and no further step is skipped.
    if (step && step == guidedStep())
        run<GotoNextScenarioActionCommand>();
}

} // namespace escape
