/// A condition on another object's state that gates one kind of operation on a level object.
#pragma once

#include "devkit/primitives/Defined.h"
#include "escape/models/common/CommonVo.h"

namespace escape {

// Holds one condition as it was read and judges nothing itself. The base stores json before the
// fields below are initialised, so each initialiser may read from it.
class ExtraConditionVo final : public CommonVo {
public:
    static constexpr std::string_view CONDITION_STATE_CHANGE = "stateChange";
    // The texts do not follow the names: "enable" belongs to this constant, while CONDITION_ENABLE
    // is spelled "enable2". Use the constants rather than retyping the texts.
    static constexpr std::string_view CONDITION_ENABLE_OR_DISABLE = "enable";
    static constexpr std::string_view CONDITION_ENABLE = "enable2";
    static constexpr std::string_view CONDITION_DISABLE = "disable";
    static constexpr std::string_view CONDITION_UNLOCK = "unlock";
    static constexpr std::string_view CONDITION_PLAY = "play";
    static constexpr std::string_view CONDITION_SCENARIO_PLAY = "scenarioPlay";
    static constexpr std::string_view CONDITION_CONSUME = "consume";
    static constexpr std::string_view CONDITION_TOUCHABLE = "touchable";
    static constexpr std::string_view CONDITION_UNTOUCHABLE = "untouchable";
    static constexpr std::string_view CONDITION_COLLECT = "collect";

    using CommonVo::CommonVo;

    // A condition without a type reads as the empty text, which equals none of the constants
    // above.
    const std::string type = json["type"].textOr("");

    // An empty id counts as no id, so "itemId": "" leaves the condition without an item.
    const OptionalText itemId = truthyText(json["itemId"]);
    const DefinedBoolean enabled = readDefinedBoolean(json["enabled"]);
    const DefinedInt currentState = readDefinedInt(json["currentState"]);
    const DefinedBoolean collected = readDefinedBoolean(json["collected"]);
    const DefinedBoolean locked = readDefinedBoolean(json["locked"]);
    const DefinedBoolean consumed = readDefinedBoolean(json["consumed"]);

    /// Tested only when no item is named.
    const OptionalText miniGameId = truthyText(json["miniGameId"]);
    const DefinedBoolean completed = readDefinedBoolean(json["completed"]);
};

using ExtraConditionList = RefList<ExtraConditionVo>;

} // namespace escape
