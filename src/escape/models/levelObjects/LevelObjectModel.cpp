/*
 * Keeps the enabled flag that level objects share: init() takes it from the configuration, and
 * setEnabled() or a snapshot replaces it.
 */
#include "escape/models/levelObjects/LevelObjectModel.h"

namespace escape {

LevelObjectModel::LevelObjectModel(Ref<LevelObjectVo> vo) : vo(std::move(vo)) {}

void LevelObjectModel::init() {
    AbstractAppObjectModelImmutable::init();
    isEnabled = vo->enabled;
}

ILevelObjectModel& LevelObjectModel::setEnabled(bool value) {
    isEnabled = value;
    return *this;
}

Value LevelObjectModel::snapshot() const {
    return snapshotWith({});
}

// `members` must not repeat "id" or "enabled", which are already added here.
Value LevelObjectModel::snapshotWith(std::initializer_list<std::pair<std::string_view, Value>> members) const {
    std::vector<Record::Member> all;
    all.reserve(2 + members.size());
    all.emplace_back("id", vo->id);
    all.emplace_back("enabled", isEnabled);
    for (const auto& [key, value] : members)
        all.emplace_back(key, value);
    return Record::ofDistinct(std::move(all));
}

IAppObjectModel& LevelObjectModel::setSnapshot(const Value& record) {
    // A record without the key leaves the flag as it is.
    isEnabled = record["enabled"].boolOr(isEnabled);
    return *this;
}

} // namespace escape
