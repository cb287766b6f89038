#include "escape/commands/game/AchievementCommands.h"

#include "escape/commands/Tracking.h"
#include "escape/commands/common/ProgressCommands.h"
#include "escape/commands/game/LevelProgressCommands.h"

namespace escape {

void CollectStarCommand::execute() {
    // A walkthrough that is being prepared has lent the level its own start, whose entry may hand out a star.
    if (scenarioModel->playing() || scenarioModel->isPreparing() || levelModel->isStarCollected(*id))
        return;

    levelModel->starCollected(*id);
    levelResult->setCollectedStarsCount(levelModel->collectedStarsCount());
    // The action that wins the level may give a star too, and by then only the stars are still stored; a later
    // start of the level is a new one, which has no screen to bring back.
    if (levelModel->completed())
        levelModel->levelStarListModel()->starSeen();
    levelModel->completed() ? run<SaveLevelStarsCommand>() : run<SaveLevelProgressCommand>();

    const AnalyticsEvent& event = AnalyticsEventEnum::STAR_COLLECTED;
    analytics->trackEvent(levelModel->id(), event.name, event.category,
                          Record{{event.category, formatText("Star: {}#{}", *id, event.name)}});
}

void StarSeenCommand::execute() {
    if (!levelModel->levelStarListModel()->starOnScreen())
        return;
    levelModel->levelStarListModel()->starSeen();
    run<SaveLevelStarsCommand>();
}

void ShowStarOnScreenCommand::execute() {
    if (!levelModel->completed())
        levelModel->levelStarListModel()->announceStarOnScreen();
}

void LevelCompletedCommand::execute() {
    if (scenarioModel->playing() || scenarioModel->recording())
        return;

    // This leaves the level at once, which adds the running session to the total that is read below.
    levelModel->setCompleted(true);
    levelModel->levelStarListModel()->starSeen();
    run<SaveLevelStarsCommand>();
    run<SaveGameProgressCommand>();
    const int playTime = time->empty() ? Value(levelModel->totalPlayTime()).toInt() : leadingInt(*time);
    levelResult->setCompleted(levelModel->id(), true, playTime);
    run<ClearLevelProgressCommand>();
    report();
}

void LevelCompletedCommand::report() {
    const std::string& levelId = levelModel->id();
    const AnalyticsEvent& event = AnalyticsEventEnum::LEVEL_COMPLETE;
    track(*analytics, levelId, event.category, "Level finished");
    track(*analytics, event.label, event.label, "finish: " + levelId);

    if (ensure(socialModel->isFacebookSupported(), "Cannot log Facebook event: Facebook is not supported.") &&
        ensure(socialModel->socialFacebookAppId().has_value(), "Cannot log Facebook event: there is no app id."))
        socialModel->logEventFacebook("Level Complete", -1, Record{{"id", levelId}});
}

} // namespace escape
