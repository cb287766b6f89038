/*
 * Brings the player's id, profile and settings from the store into the models. GetUserIdCommand
 * has to run before LoadUserDataCommand, whose store key is built from the id.
 */
#include "escape/commands/main/ProfileCommands.h"

#include "platform/Runtime.h"

namespace escape {

void GetUserIdCommand::execute() {
    const Value stored = load(storeKeys::userId)["userId"];
    if (stored.isText() && !stored.text().empty()) {
        userModel->setId(stored.text());
        return;
    }

    // Saved at once, so that the next start reads this id instead of recovering or making another.
    const std::string id = recoveredId();
    save(storeKeys::userId, Record{{"userId", id}});
    userModel->setId(id);
}

std::string GetUserIdCommand::recoveredId() const {
    const auto slots = storedSlots();
    // A slot exists although execute() got no usable id from it, so it is set aside before
    // execute() writes to the same key.
    if (ranges::count(slots, storeKeys::userId) > 0) {
        const auto aside = setAside(storeKeys::userId);
        logFailure(formatText("The record of the player's id is damaged. It is kept as {}, and the id is looked for "
                              "in the player's other records.",
                              aside.value_or("nothing")));
    }
    if (const auto found = storeKeys::mostFrequentUser(slots)) {
        log("Found the player's id in the saves: " + *found);
        return *found;
    }
    return "id" + numberToText(runtime().environment().wallTime());
}

void LoadUserDataCommand::execute() {
    userModel->setSnapshot(load(storeKeys::profile(userId())));
    userModel->populateComplete();
}

void LoadSettingsCommand::execute() {
    settings->setSnapshot(load(storeKeys::settings));
    music->setEnabled(settings->music());
    sfx->setEnabled(settings->sfx());
    inGameUILocale->setCurrentLocaleCode(settings->localeCode());
}

void DebugSetCoinsCommand::execute() {
    const int coins = leadingInt(*amount);
    userModel->setCoins(coins);
    // Going through false makes the flag change even when it was already true.
    if (hintList && coins > 0 && hintList->suitableHint())
        settings->setUseHintBannerShownFirstTime(false).setUseHintBannerShownFirstTime(true);
}

} // namespace escape
