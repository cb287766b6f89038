/// An item's record in the level configuration.
#pragma once

#include "escape/models/common/ActionVo.h"
#include "escape/models/levelObjects/LevelObjectModel.h"

namespace escape {

// One rule for combining the item that holds it with the item named by withItem; combineWith()
// returns its resultItem.
class CombineVo final : public CommonVo {
public:
    using CommonVo::CommonVo;

    const OptionalText withItem = json["withItem"].optionalText();
    const OptionalText resultItem = json["resultItem"].optionalText();
    /// Only a scenario may combine the pair.
    const bool disableManualCombine = json["disableManualCombine"].truthy();
};

// The configuration that ItemModel starts from and falls back on. Nothing here changes during
// play; the fields that share a name with live state, such as locked and currentState, are only
// its starting values.
class ItemVo : public LevelObjectVo {
public:
    // Stands for an absent inventoryPriority.
    static constexpr int noPriority = -1;

    ItemVo(const Value& record, const std::string& version);
    ~ItemVo() override;

    // Must stay ahead of the fields below: members are initialized in the order of declaration,
    // and autoStateReset, forceStateChange and all the actions read it.
    const std::string apiVersion;
    const OptionalText qualifiedModelClass = truthyText(json["qualifiedModelClass"]);

    const bool collected = json["collected"].truthy();
    const bool locked = json["locked"].truthy();
    const bool touchable = json["touchable"].boolOr(true);
    const double collectedTimestamp = json["collectedTimestamp"].toNumber();

    const int currentState = json["currentState"].toInt();
    // An absent count means one state. From state 0, nextState() then finds that 1 is not below 1,
    // and a looping item is set to 0 again, which reports nothing.
    const int stateCount = json["stateCount"].intOr(1);
    const bool loopStates = json["loopStates"].boolOr(true);
    // An absent key means true in "1.0" and false otherwise. It has no effect unless loopStates is
    // also true, since resetState() asks for both.
    const bool autoStateReset = json["autoStateReset"].boolOr(apiVersion == ApiVersion::API_VERSION_10);
    // The key counts only in "1.0"; with another version the value is true whatever the record
    // says.
    const bool forceStateChange = apiVersion != ApiVersion::API_VERSION_10 || json["forceStateChange"].truthy();

    const bool collectable = json["collectable"].truthy();
    const OptionalText inventoryAssetId = json["inventoryAssetId"].optionalText();
    const int inventoryPriority = json["inventoryPriority"].intOr(noPriority);
    const bool consumeAffectsProgress = json["consumeAffectsProgress"].boolOr(true);
    const bool analyticsSending = json["analyticsSending"].boolOr(true);

    const OptionalText isPlaceHolderFor = json["isPlaceHolderFor"].optionalText();
    const OptionalText showCorrectResultOfMiniGame = truthyText(json["showCorrectResultOfMiniGame"]);
    const OptionalText showProgressOfMiniGame = truthyText(json["showProgressOfMiniGame"]);
    // Filled only from "1.0" data; the constructor leaves it empty for other versions.
    const OptionalText localeDependant;
    // No value when the record has neither key for it, so readers must test it before use.
    const std::optional<Texts> unlocksItems;
    const std::optional<Texts> barCode;
    const RefList<CombineVo> combines = readList<CombineVo>(json["combines"]);

    // Collecting and combining have a sound even when the record names none; the optional ids
    // below stay empty instead.
    const std::string collectSoundId = truthyText(json["collectSoundId"]).value_or("collect_common");
    const std::string combineSoundId = truthyText(json["combineSoundId"]).value_or("combine_common");
    const OptionalText consumeSoundId = truthyText(json["consumeSoundId"]);
    const OptionalText lockedSoundId = truthyText(json["lockedSoundId"]);
    const OptionalText unlockSoundId = truthyText(json["unlockSoundId"]);
    const OptionalText lockSoundId = truthyText(json["lockSoundId"]);
    const OptionalText enableSoundId = truthyText(json["enableSoundId"]);
    const OptionalText disableSoundId = truthyText(json["disableSoundId"]);
    // Indexed by state; it may be shorter than stateCount, as currentStateSoundId() then falls
    // back to the first.
    const Texts stateChangeSoundIdList = json["stateChangeSoundIdList"].toTexts();

    const Ref<ActionVo> onTouch = action("onTouch");
    const Ref<ActionVo> onTouchDown = action("onTouchDown");
    const Ref<ActionVo> onTouchUp = action("onTouchUp");
    const Ref<ActionVo> onEnable = action("onEnable");
    const Ref<ActionVo> onDisable = action("onDisable");
    const Ref<ActionVo> onCollect = action("onCollect");
    const Ref<ActionVo> onStateChange = action("onStateChange");
    const Ref<ActionVo> onConsume = action("onConsume");
    const Ref<ActionVo> onUnlock = action("onUnlock");
    const Ref<ActionVo> onLock = action("onLock");
    const Ref<ActionVo> onZoom = presentAction("onZoom");
    // Read by presentAction(), so hasInteractSuccess() holds even for a present value that reads
    // as false.
    const Ref<ActionVo> onInteractSuccess = presentAction("onInteractSuccess");

private:
    // Called before the object is complete, so it may use only json and apiVersion, which are
    // ready by then.
    Ref<ActionVo> action(std::string_view key) const;
    /// Even a value that reads as false gives an action, an empty one.
    Ref<ActionVo> presentAction(std::string_view key) const;
};

} // namespace escape
