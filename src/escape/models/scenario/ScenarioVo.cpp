/*
 * Fills in scenario values that may be left open: build() turns the builder's fields into a config
 * object, and a step falls back on such a config.
 */
#include "escape/models/scenario/ScenarioVo.h"

namespace escape {

Ref<ScenarioConfigVo> ScenarioConfigVoBuilder::build() const {
    // The keys must match those ScenarioConfigVo reads, since the values pass through its JSON
    // constructor.
    return make<ScenarioConfigVo>(Record{{"actionDuration", actionDuration},
                                         {"actionAutoPlay", actionAutoPlay},
                                         {"affectLevelProgress", affectLevelProgress},
                                         {"useScenarioSnapshot", useScenarioSnapshot},
                                         {"showGameTexts", showGameTexts},
                                         {"affectLevelProgressOnComplete", affectLevelProgressOnComplete}});
}

// The config is only read here, not kept. With actionDuration 2000, a step that states 500 gets
// 500 and one that states nothing gets 2000.
ScenarioActionVo::ScenarioActionVo(const Value& step, const ScenarioConfigVo& config)
    : CommonVo(step),
      duration(step["duration"].intOr(config.actionDuration)),
      autoPlay(step["autoPlay"].boolOr(config.actionAutoPlay)) {}

} // namespace escape
