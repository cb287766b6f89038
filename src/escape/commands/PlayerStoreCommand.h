/// The base of commands that read or write the player's entries in the local store.
#pragma once

#include "devkit/save/ISaveModel.h"
#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/StoreKeys.h"
#include "escape/models/user/IUserModel.h"

namespace escape {

/// The store's keys name the level at position `index` of the cloud's list this way, whatever the catalogue holds.
inline std::string numberedLevelId(size_t index) {
    return "level_" + std::to_string(index);
}

class PlayerStoreCommand : public AbstractAppCommand {
protected:
    /// None when nothing is stored under the key.
    Value load(const std::string& key) const { return store->load(key).snapshot(); }
    void save(const std::string& key, const Value& record) const { store->save(key, record); }
    void erase(const std::string& key) const { save(key, nullptr); }
    std::vector<std::string> storedSlots() const { return store->slots(); }
    std::optional<std::string> setAside(const std::string& key) const { return store->setAside(key); }

    const std::string& userId() const { return userModel->id(); }

    Autowired<IUserModel> userModel{this};

private:
    Autowired<ISaveModel> store{this, "localSaveModel"};
};

} // namespace escape
