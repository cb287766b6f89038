/// A mini-game's record in the level configuration.
#pragma once

#include "escape/models/common/ActionVo.h"

namespace escape {

LARKMONT_ENUM(CorrectValueType, DIGIT);

/// Throws for any name but "digit".
CorrectValueType correctValueTypeFromName(const std::string& name);

/// How an answer is drawn.
class CorrectValueRandomVo final : public CommonVo {
public:
    // The checks in the body see type and count already read, so a bad type name is reported
    // before a bad count.
    explicit CorrectValueRandomVo(const Value& record);

    const CorrectValueType type = correctValueTypeFromName(json["type"].toText());
    const int count = json["count"].toInt();
};

/// What must hold in the level before the mini-game may complete.
class CompleteGuardsVo final : public CommonVo {
public:
    CompleteGuardsVo(const Value& guards, const std::string& apiVersion);

    const Texts collectedItems;
    const Texts unlockedItems;
    const Texts enabledItems;
    const Texts consumedItems;
    const Texts enabledAnimItems;
};

class MiniGameVo final : public CommonVo {
public:
    MiniGameVo(const Value& record, const std::string& apiVersion);

    const std::string id = json["id"].textOr("");
    const std::string type = json["type"].textOr("");
    // Must stay declared before correctValue, whose initialiser tests it; members are initialised
    // in the order of declaration. Null when the record has no such rule.
    const Ref<CorrectValueRandomVo> correctValueIsRandom =
        readOptional<CorrectValueRandomVo>(json["correctValueIsRandom"]);
    // None when an answer is to be drawn, even if the record also states a fixed one.
    const OptionalText correctValue = correctValueIsRandom ? std::nullopt : json["correctValue"].optionalText();
    const Value customData = json["customData"];
    // A record that leaves this out gets true, unlike the two display flags below.
    const bool showAdsOnComplete = json["showAdsOnComplete"].boolOr(true);
    const std::optional<Texts> unlockWithItemIdList = optionalTexts(json["unlockWith"]);
    const bool noScale = json["noScale"].truthy();
    const bool isFullScreen = json["isFullScreen"].truthy();
    // This and the guards are set by the constructor, because their form depends on apiVersion.
    const Ref<ActionVo> onComplete;
    const Ref<CompleteGuardsVo> completeGuards;
};

} // namespace escape
