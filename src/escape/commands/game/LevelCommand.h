/// What the commands of a level share: the level, a way to refuse, and the walkthrough that may be watching.
#pragma once

#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"

namespace escape {

/// One check of a command: answers whether it holds, and logs the refusal when it does not. Checks chain with `&&`.
template <class... Arguments>
bool ensure(bool holds, std::string_view refusal, const Arguments&... arguments) {
    if (!holds)
        logcmd(formatText(refusal, arguments...));
    return holds;
}

inline constexpr std::string_view unknownIdRefusal = "Cannot find '{}' in the level.";

/// Writes a step of the player's progress to the commands and the progress channel.
void logProgress(const std::string& line);

/// A command line passes only texts, and says "none" with an empty one or with "null".
OptionalText textOrNone(const std::string& text);

class LevelCommand : public AbstractAppCommand {
protected:
    LevelCommand();
    ~LevelCommand() override;

    template <class... Commands>
    void run() {
        (commandMapper->executeCommand(classOf<Commands>), ...);
    }

    template <class Command>
    void run(std::initializer_list<Record::Member> data) {
        commandMapper->executeCommand<Command>(data);
    }

    /// Checks the object's extra conditions of one type; `verb` completes "Cannot ...".
    bool meetsConditions(const ILevelObjectModelImmutable& object, std::string_view type, std::string_view verb) const;
    bool mayEnable(const ILevelObjectModelImmutable& object) const;
    bool mayDisable(const ILevelObjectModelImmutable& object) const;

    /// Checks that the player sees the item. `role` names it in the second line of the refusal.
    bool isInSight(const IItemModelImmutable& item, std::string_view refusal, std::string_view role = "item") const;

    /// No walkthrough is being prepared, played or recorded.
    bool isFreePlay() const;
    /// A walkthrough is played whose changes the level keeps, at once or when it ends.
    bool walkthroughKeepsItsResult() const;
    /// What is done in the walkthrough is the player's own progress: its steps wait for the player and the level keeps
    /// what they change, as the guided opening of a level does.
    bool playerMakesProgressInWalkthrough() const;

    /// The walkthrough step that waits for the player to carry it out, or none.
    Ref<ScenarioActionVo> guidedStep() const;
    /// The same, but only when it waits for this very command.
    Ref<ScenarioActionVo> guidedStepOf(Class command) const;
    /// Moves the walkthrough on, unless the step is none or no longer waits.
    void finishGuidedStep(const Ref<ScenarioActionVo>& step);

    Autowired<ILevelModel> levelModel{this};
    Autowired<IScenarioPlayerModel> scenarioModel{this};
    Autowired<ICommandMapper> commandMapper{this};
};

} // namespace escape
