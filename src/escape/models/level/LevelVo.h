/// A level's configuration file, read and checked.
#pragma once

#include "escape/models/history/MovementHistoryModel.h"
#include "escape/models/levelObjects/anim/AnimItemModel.h"
#include "escape/models/levelObjects/item/ItemVo.h"
#include "escape/models/levelObjects/label/LabelItemModel.h"
#include "escape/models/levelObjects/scenario/ScenarioItemModel.h"
#include "escape/models/levelObjects/sound/SoundItemModel.h"
#include "escape/models/location/LocationModel.h"
#include "escape/models/minigame/MiniGameVo.h"

namespace escape {

/// Its `json`, in which the items stand reversed as well, is the level's initial snapshot.
class LevelVo final : public CommonVo {
public:
    /// Throws for broken data, a reference to something that the level lacks included.
    explicit LevelVo(const Value& file);

    const std::string apiVersion = json["apiVersion"].textOr(ApiVersion::API_VERSION_10);
    const std::string id = json["id"].textOr("");
    const std::string currentLocationId = json["currentLocationId"].toText();
    const OptionalText currentScenarioId = json["currentScenarioId"].optionalText();
    const OptionalText musicTheme = json["musicTheme"].optionalText();

    const Ref<HistoryVo> movementHistory;
    const RefList<LocationVo> locationList;
    /// In reverse file order.
    const RefList<ItemVo> itemList;
    const RefList<SoundItemVo> soundItemList;
    const RefList<AnimItemVo> animItemList;
    const RefList<LabelItemVo> labelItemList;
    const RefList<ScenarioItemVo> scenarioItemList;
    const RefList<MiniGameVo> miniGameList;
};

/// The text of the error for an id that names no location of the level.
std::string locationNotFound(const std::string& id);

} // namespace escape
