/*
 * Changes the state of single animations on request and repairs what playback alone would leave
 * behind. The commands that act on one animation check its state and conditions before they set
 * it, while the last two work on the level as a whole: one settles and redraws its animations, the
 * other frees a game that is still locked by an animation no longer showing.
 */
#include "escape/commands/game/AnimItemCommands.h"

namespace escape {

void EnableAnimItemCommand::actOn(IAnimItemModel& animation) {
    if (mayEnable(animation))
        animation.setEnabled(true);
}

void DisableAnimItemCommand::actOn(IAnimItemModel& animation) {
    if (mayDisable(animation))
        animation.setEnabled(false);
}

// The checks run from left to right and stop at the first refusal, so the conditions are not
// evaluated for a disabled animation.
void PlayAnimItemCommand::actOn(IAnimItemModel& animation) {
    if (ensure(animation.enabled(), "Cannot play anim item. It is disabled: {}", animation.id()) &&
        meetsConditions(animation, ExtraConditionVo::CONDITION_PLAY, "play item") &&
        ensure(!animation.complete(), "Cannot play item. It is complete"))
        animation.setPlaying(true);
}

void StopAnimItemCommand::actOn(IAnimItemModel& animation) {
    if (ensure(animation.enabled(), "Cannot stop anim item. It is disabled: {}", animation.id()) &&
        ensure(animation.playing(), "Cannot stop anim item. It is already stopped: {}", animation.id()))
        animation.setPlaying(false);
}

void CompleteAnimItemCommand::actOn(IAnimItemModel& animation) {
    animation.setComplete(true);
}

void HandleAnimationProgressCommand::actOn(IAnimItemModel& animation) {
    animation.handleProgress(progress);
}

void UpdateAnimItemsCommand::execute() {
    for (const auto& animation : levelModel->animItemList()) {
        // All three must hold: it has a video, is enabled and is playing.
        const bool isRunningVideo = animation->videoId() && animation->enabled() && animation->playing();
        // Looping videos have no end to reach, and videos on a view that is not open are left as
        // they are.
        if (isRunningVideo && !animation->loop() && levelModel->isOnItemView(animation->placedOnView())) {
            animation->setComplete(true);
            animation->setPlaying(false);
        }
    }
    // A second pass, so that views are redrawn only after each animation has its final state.
    for (const auto& animation : levelModel->animItemList())
        animation->updateViews();
}

void ReleaseAnimationLockCommand::execute() {
    // Only animations lock silently.
    const bool isLockedByAnimation = appModel->locked() && appModel->silentLocked();
    // Outside a level the lock goes at once, and the short circuit avoids asking for a current
    // view.
    if (isLockedByAnimation && (!appModel->currentLevelId() || !showsLockingAnimation()))
        appModel->setLocked(false);
}

bool ReleaseAnimationLockCommand::showsLockingAnimation() const {
    // Only the open view counts, so a locking animation that plays elsewhere does not keep the
    // game locked.
    return ranges::any_of(levelModel->currentLocation()->currentView()->animItemList(), [&](const auto& placement) {
        const auto animation = levelModel->getAnimItemById(placement->id());
        return animation->lockGame() && animation->enabled() && animation->playing();
    });
}

} // namespace escape
