#include "escape/commands/main/ProfileCommands.h"

#include "platform/Runtime.h"

namespace escape {

void GetUserIdCommand::execute() {
    Value id = load(storeKeys::userId)["userId"];
    if (!id.truthy()) {
        id = "id" + numberToText(runtime().environment().wallTime());
        save(storeKeys::userId, Record{{"userId", id}});
    }
    userModel->setId(id.toText());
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
    if (hintList && coins > 0 && hintList->suitableHint())
        settings->setUseHintBannerShownFirstTime(false).setUseHintBannerShownFirstTime(true);
}

} // namespace escape
