/*
 * Writes a level's outcome into the one shared result. The completion and star setters store their
 * values before sending the message, so a listener that reads the model sees the new ones;
 * setIsFirstLevel() sends nothing.
 */
#include "escape/models/levelProxy/LevelProxyDataModel.h"

namespace escape {

ILevelProxyDataModel& LevelProxyDataModel::setIsFirstLevel(bool value) {
    result.isFirstLevel = value;
    return *this;
}

ILevelProxyDataModel& LevelProxyDataModel::setCompleted(const OptionalText& levelId, bool complete, int totalPlayTime) {
    result.levelId = levelId;
    result.complete = complete;
    result.totalPlayTime = totalPlayTime;
    bubbleMessage(LevelProxyDataModelMessage::LEVEL_COMPLETE);
    return *this;
}

ILevelProxyDataModel& LevelProxyDataModel::setCollectedStarsCount(int count) {
    result.collectedStarsCount = count;
    bubbleMessage(LevelProxyDataModelMessage::LEVEL_STARS_CHANGED);
    return *this;
}

} // namespace escape
