/// Reading the player's id, profile and settings in the start chain, and storing them after each change.
#pragma once

#include "escape/commands/PlayerStoreCommand.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/locale/LocaleModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/models/sounds/SoundModel.h"

namespace escape {

/// The id is made once on a device, from the time of the first start. Every record of the player's ends with it, so
/// when its own record is lost or damaged it is found again from those, and a new one is made only when there are none.
class GetUserIdCommand final : public PlayerStoreCommand {
public:
    void execute() override;

private:
    std::string recoveredId() const;
};

class LoadUserDataCommand final : public PlayerStoreCommand {
public:
    void execute() override;
};

class SaveUserDataCommand final : public PlayerStoreCommand {
public:
    void execute() override { save(storeKeys::profile(userId()), userModel->snapshot()); }
};

class LoadSettingsCommand final : public PlayerStoreCommand {
public:
    void execute() override;

private:
    Autowired<ISettingsModel> settings{this};
    Autowired<ISoundModel> music{this, "music"};
    Autowired<ISoundModel> sfx{this, "sfx"};
    Autowired<ILocaleModel> inGameUILocale{this, "inGameUILocale"};
};

class SaveSettingsCommand final : public PlayerStoreCommand {
public:
    void execute() override { save(storeKeys::settings, settings->snapshot()); }

private:
    Autowired<ISettingsModel> settings{this};
};

/// Inside a level that has a hint to sell, a balance above 0 raises the first-time hint banner again.
class DebugSetCoinsCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IUserModel> userModel{this};
    Autowired<ISettingsModel> settings{this};
    Autowired<IHintListModel> hintList{this, Optional};
    Autowired<std::string> amount{this, "amount"};
};

} // namespace escape
