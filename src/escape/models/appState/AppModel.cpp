/*
 * Holds application-wide state behind chainable setters. Five of them hand the new value to
 * change() with the field's own message, while the save and leaving flags are plain assignments
 * that announce nothing, so readers have to ask for them.
 */
#include "escape/models/appState/AppModel.h"

namespace escape {

IAppModel& AppModel::setCurrentLevelId(const std::optional<std::string>& levelId) {
    change(currentLevel, levelId, AppModelMessage::APP_LEVEL_CHANGED);
    return *this;
}

IAppModel& AppModel::setPreSelectedLevelId(const std::optional<std::string>& levelId) {
    change(preSelectedLevel, levelId, AppModelMessage::PRE_SELECTED_LEVEL_CHANGED);
    return *this;
}

IAppModel& AppModel::setExitState(bool value) {
    change(isExiting, value, AppModelMessage::EXIT_STATE_CHANGED);
    return *this;
}

IAppModel& AppModel::setAppActive(bool value) {
    change(isActive, value, AppModelMessage::APP_ACTIVE_CHANGED);
    return *this;
}

IAppModel& AppModel::setLocked(bool value, bool silent) {
    // Set before change() is called, so that silentLocked() already fits the lock being announced.
    // A repeated setLocked(true, true) after setLocked(true) leaves the lock not silent.
    if (value != isLocked)
        isLockSilent = silent;
    change(isLocked, value, AppModelMessage::APP_LOCKED_CHANGED);
    return *this;
}

IAppModel& AppModel::setSaveProgress(bool value) {
    savesProgress = value;
    return *this;
}

IAppModel& AppModel::setIsLeavingLevel(bool value) {
    isLeaving = value;
    return *this;
}

IAppModel& AppModel::update() {
    bubbleMessage(AppModelMessage::APP_UPDATE);
    return *this;
}

} // namespace escape
