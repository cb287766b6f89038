/// A scenario file: a recorded walkthrough of one stretch of a level.
#pragma once

#include "escape/models/common/CommonVo.h"

namespace escape {

class ScenarioConfigVo final : public CommonVo {
public:
    using CommonVo::CommonVo;

    /// Milliseconds before a step runs by itself.
    const int actionDuration = json["actionDuration"].toInt();
    /// Otherwise the walkthrough is guided: each step waits for the player to perform it.
    const bool actionAutoPlay = json["actionAutoPlay"].truthy();
    /// With neither of these two, the level is put back when the playback ends.
    const bool affectLevelProgress = json["affectLevelProgress"].truthy();
    const bool affectLevelProgressOnComplete = json["affectLevelProgressOnComplete"].truthy();
    const bool showGameTexts = json["showGameTexts"].boolOr(true);
    const bool useScenarioSnapshot = json["useScenarioSnapshot"].boolOr(true);
};

/// The settings of a new recording.
struct ScenarioConfigVoBuilder {
    int actionDuration = 2000;
    bool actionAutoPlay = true;
    bool affectLevelProgress = false;
    bool useScenarioSnapshot = true;
    bool showGameTexts = true;
    bool affectLevelProgressOnComplete = false;

    Ref<ScenarioConfigVo> build() const;
};

/// One step. What it does not state it takes from the scenario's settings.
class ScenarioActionVo final : public CommonVo {
public:
    ScenarioActionVo(const Value& step, const ScenarioConfigVo& config);

    /// A command-alias line.
    const std::string action = json["action"].textOr("");
    const int duration;
    const bool autoPlay;
};

class ScenarioVo final : public CommonVo {
public:
    using CommonVo::CommonVo;

    const std::string id = json["id"].textOr("");
    const Ref<ScenarioConfigVo> config = make<ScenarioConfigVo>(json["config"]);
    const Value startFromSnapshot = json["startFromSnapshot"];
    const RefList<ScenarioActionVo> scenarioActionList =
        readList<ScenarioActionVo>(json["scenarioActionList"], *config);
};

} // namespace escape
