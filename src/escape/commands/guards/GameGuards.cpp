/*
 * Answers whether a command may run by reading the level, the app and the walkthrough player. The
 * walkthrough guards ask two separate things: whether one is loading or playing, and how the
 * loaded one affects the level's progress.
 */
#include "escape/commands/guards/GameGuards.h"

#include "escape/constraints/ApiVersion.h"

namespace escape {

bool ApiVersionIs10Guards::allows() const {
    return levelModel->apiVersion() == ApiVersion::API_VERSION_10;
}

bool ApiVersionIs20Guards::allows() const {
    return levelModel->apiVersion() == ApiVersion::API_VERSION_20;
}

bool AppIsNotLockedGuards::allows() const {
    return !appModel->locked();
}

bool ScenarioIsAutoPlayOrIsNotActiveGuards::allows() const {
    // While a walkthrough loads, the current step is still the last one of the walkthrough before.
    if (player->isPreparing())
        return false;
    return !player->playing() || player->waitsForPlayer();
}

// Unlike the guard above, this one refuses even at a step that waits for the player.
bool ScenarioIsNotActiveGuards::allows() const {
    return !player->playing() && !player->isPreparing();
}

bool ScenarioAffectsLevelProgressGuards::allows() const {
    return !player->currentScenarioVo() || player->playbackScenarioAffectsProgress();
}

bool ScenarioAffectsLevelProgressOnCompleteOnlyGuards::allows() const {
    return player->currentScenarioVo() && player->playbackScenarioAffectsProgressOnCompleteOnly();
}

// The test for a loaded walkthrough comes first, so that the negation cannot turn ordinary play
// into a yes.
bool ScenarioIsNotAffectLevelProgressGuards::allows() const {
    return player->currentScenarioVo() && !player->playbackScenarioAffectsProgress();
}

bool ScenarioIsNotAffectLevelProgressOnCompleteGuards::allows() const {
    return player->currentScenarioVo() && !player->playbackScenarioAffectsProgressOnCompleteOnly();
}

} // namespace escape
