/// The walkthrough being played and the one being recorded. The scenario commands run the steps.
#pragma once

#include "escape/models/scenario/ScenarioVo.h"

namespace escape {

LARKMONT_ENUM(ScenarioPlayerModelMessage, RECORD_STARTED, RECORD_COMPLETE, PLAYBACK_READY, PLAYBACK_COMPLETE,
              PLAYBACK_STARTED, PLAYBACK_STOPPED, GOTO_NEXT_ACTION);

class IScenarioPlayerModelImmutable : public virtual IModelImmutable {
public:
    virtual bool recording() const = 0;
    /// From startPlayback() to stopPlayback(), also after the last step.
    virtual bool playing() const = 0;
    virtual bool isPreparing() const = 0;
    virtual Ref<ScenarioVo> currentScenarioVo() const = 0;

    /// The step stays as it was when the playback stops.
    virtual Ref<ScenarioActionVo> currentAction() const = 0;
    virtual int currentStep() const = 0;
    virtual const std::string& currentActionCommandAlias() const = 0;
    virtual Class currentActionCommandClass() const = 0;
    /// None for a line that has only the alias.
    virtual const Value& currentActionCommandData() const = 0;

    /// Whether a walkthrough is playing whose steps, unless they say otherwise, run without the player.
    bool playsByItself() const { return playing() && playbackScenarioIsAutoPlay(); }
    /// Whether a walkthrough is at a guided step.
    bool waitsForPlayer() const { return playing() && !currentAction()->autoPlay; }
    bool showGameTexts() const { return !currentScenarioVo() || settings().showGameTexts; }

    /// These throw when no scenario is held.
    bool hasNextAction() const { return currentStep() + 1 < std::ssize(currentScenarioVo()->scenarioActionList); }
    std::string playbackScenarioId() const { return currentScenarioVo()->id; }
    bool playbackScenarioAffectsProgress() const { return settings().affectLevelProgress; }
    bool playbackScenarioAffectsProgressOnCompleteOnly() const { return settings().affectLevelProgressOnComplete; }
    bool playbackScenarioIsAutoPlay() const { return settings().actionAutoPlay; }

private:
    const ScenarioConfigVo& settings() const { return *currentScenarioVo()->config; }
};

class IScenarioPlayerModel : public virtual IScenarioPlayerModelImmutable, public virtual IModel {
public:
    virtual IScenarioPlayerModel& startRecord(const Ref<ScenarioConfigVo>& config, const Value& levelSnapshot) = 0;
    virtual IScenarioPlayerModel& addScenarioAction(const Value& step) = 0;
    /// The recording in the format of a scenario file; none when there was none.
    virtual Value stopRecord() = 0;

    virtual IScenarioPlayerModel& setIsPreparing(bool value) = 0;
    /// Makes the first step current, or the one at `firstStep` when a walkthrough is carried on. Throws for a scenario
    /// without steps or without that step, and for a step with an unknown alias.
    virtual IScenarioPlayerModel& preparePlayback(Ref<ScenarioVo> scenario, int firstStep = 0) = 0;
    virtual IScenarioPlayerModel& startPlayback() = 0;
    virtual IScenarioPlayerModel& gotoNextAction() = 0;
    virtual IScenarioPlayerModel& playbackComplete() = 0;
    /// The scenario can still be read while PLAYBACK_STOPPED is handled.
    virtual IScenarioPlayerModel& stopPlayback() = 0;
};

class ScenarioPlayerModel final : public AbstractModel, public virtual IScenarioPlayerModel {
public:
    bool recording() const override { return openRecord.has_value(); }
    bool playing() const override { return isPlaying; }
    bool isPreparing() const override { return preparing; }
    Ref<ScenarioVo> currentScenarioVo() const override { return scenario; }

    Ref<ScenarioActionVo> currentAction() const override { return step.action; }
    int currentStep() const override { return step.position; }
    const std::string& currentActionCommandAlias() const override { return step.alias; }
    Class currentActionCommandClass() const override { return step.commandClass; }
    const Value& currentActionCommandData() const override { return step.data; }

    IScenarioPlayerModel& startRecord(const Ref<ScenarioConfigVo>& config, const Value& levelSnapshot) override;
    IScenarioPlayerModel& addScenarioAction(const Value& recordedStep) override;
    Value stopRecord() override;

    IScenarioPlayerModel& setIsPreparing(bool value) override;
    IScenarioPlayerModel& preparePlayback(Ref<ScenarioVo> prepared, int firstStep = 0) override;
    IScenarioPlayerModel& startPlayback() override;
    IScenarioPlayerModel& gotoNextAction() override;
    IScenarioPlayerModel& playbackComplete() override;
    IScenarioPlayerModel& stopPlayback() override;

private:
    struct Recording {
        Value config;
        Value startFromSnapshot;
        List steps;
    };

    struct Step {
        Ref<ScenarioActionVo> action;
        int position = 0;
        std::string alias;
        Class commandClass;
        Value data;
    };

    void makeStepCurrent(int position);

    std::optional<Recording> openRecord;
    Ref<ScenarioVo> scenario;
    Step step;
    bool isPlaying = false;
    bool preparing = false;
};

} // namespace escape
