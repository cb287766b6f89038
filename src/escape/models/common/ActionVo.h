/// Actions: the short programs that level data attaches to the events of its objects.
#pragma once

#include "escape/models/common/LevelData.h"

namespace escape {

class ItemStateVo final : public CommonVo {
public:
    static constexpr int nextState = -1;

    using CommonVo::CommonVo;

    const std::string itemId = json["itemId"].textOr("");
    const int state = json["state"].intOr(nextState);
};

class ChangeBgVo final : public CommonVo {
public:
    using CommonVo::CommonVo;

    const std::string viewId = json["viewId"].textOr("");
    const int bgIndex = json["bgIndex"].toInt();
};

/// One step of an action: a key of the vocabulary and its value, in the one field that suits the key.
struct ActionUnitVo {
    using Key = std::string_view;

    static constexpr Key CLEAR_MOVEMENT_HISTORY = "clearMovementHistory";
    static constexpr Key SET_PREV_LOCATION = "setPrevLocation";
    static constexpr Key SHOW_SCENARIO = "showScenario";
    static constexpr Key ENABLE_ITEMS = "enableItems";
    static constexpr Key DISABLE_ITEMS = "disableItems";
    static constexpr Key ENABLE_DISABLE_ITEMS = "enableDisableItems";
    static constexpr Key UNLOCK_ITEMS = "unlockItems";
    static constexpr Key LOCK_ITEMS = "lockItems";
    static constexpr Key CHANGE_ITEMS_STATE = "changeItemsState";
    static constexpr Key CONSUME_ITEMS = "consumeItems";
    static constexpr Key COLLECT_ITEMS = "collectItems";
    static constexpr Key COLLECT_STARS = "collectStars";
    static constexpr Key MAKE_TOUCHABLE_ITEMS = "makeTouchableItems";
    static constexpr Key MAKE_UNTOUCHABLE_ITEMS = "makeUnTouchableItems";
    static constexpr Key ENABLE_SOUND_ITEMS = "enableSoundItems";
    static constexpr Key DISABLE_SOUND_ITEMS = "disableSoundItems";
    static constexpr Key ENABLE_DISABLE_SOUND_ITEMS = "enableDisableSoundItems";
    static constexpr Key PLAY_SOUND_ITEMS = "playSoundItems";
    static constexpr Key STOP_SOUND_ITEMS = "stopSoundItems";
    static constexpr Key ENABLE_LABEL_ITEMS = "enableLabelItems";
    static constexpr Key DISABLE_LABEL_ITEMS = "disableLabelItems";
    static constexpr Key ENABLE_DISABLE_LABEL_ITEMS = "enableDisableLabelItems";
    static constexpr Key ENABLE_ANIM_ITEMS = "enableAnimItems";
    static constexpr Key DISABLE_ANIM_ITEMS = "disableAnimItems";
    static constexpr Key ENABLE_DISABLE_ANIM_ITEMS = "enableDisableAnimItems";
    static constexpr Key PLAY_ANIM_ITEMS = "playAnimItems";
    static constexpr Key STOP_ANIM_ITEMS = "stopAnimItems";
    static constexpr Key TO_LOCATION = "toLocation";
    static constexpr Key TO_PREV_LOCATION = "toPrevLocation";
    static constexpr Key COMPLETE_LEVEL = "completeLevel";
    static constexpr Key LAUNCH_MINIGAME = "launchMiniGame";
    static constexpr Key CHANGE_BG = "changeBg";
    static constexpr Key WITH_ITEM = "withItemId";

    /// The action key. One outside the vocabulary, or none (""), leaves every value empty.
    std::string type;
    /// The unit runs only when this item is used on the action's target.
    OptionalText withItemId;

    Texts ids;         ///< of every key that lists items, stars, sounds, labels or animations
    OptionalText text; ///< of SET_PREV_LOCATION, SHOW_SCENARIO, TO_LOCATION and LAUNCH_MINIGAME
    bool flag = false; ///< of CLEAR_MOVEMENT_HISTORY, TO_PREV_LOCATION and COMPLETE_LEVEL
    RefList<ItemStateVo> changeItemsState;
    Ref<ChangeBgVo> changeBg;
};

/// In "2.0" data an ordered list of units; in "1.0" data one flat record, whose order is the executor's.
class ActionVo final : public CommonVo {
public:
    static constexpr int keepCoins = -1;

    ActionVo(const Value& action, const std::string& apiVersion);

    /// What a "1.0" record holds under the key. The unit is empty when it holds nothing, and in any other version.
    const ActionUnitVo& flat(ActionUnitVo::Key key) const;

    /// None unless the data version is "2.0".
    const std::optional<std::vector<ActionUnitVo>> actionUnitList;
    const int setUserCoins;

private:
    const std::vector<ActionUnitVo> flatUnits;
};

/// The action under an event key of an object's record; none when the key's value reads as false.
Ref<ActionVo> readAction(const Value& owner, std::string_view key, const std::string& apiVersion);

/// Asks the context to run the action, if there is one. A model never runs its own actions.
void announceAction(IMessageDispatcher& model, Enum message, const Ref<ActionVo>& action,
                    const OptionalText& targetItemId = {});

} // namespace escape
