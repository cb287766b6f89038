/// A level's file of hints.
#pragma once

#include "devkit/primitives/Defined.h"
#include "escape/models/common/CommonVo.h"

namespace escape {

/// Of one kind, the first that it names: an item, a view, the running mini-game, a mini-game's state.
class HintConditionVo final : public CommonVo {
public:
    using CommonVo::CommonVo;

    /// Each check answers true on a mismatch, and false when its key is not set.
    bool checkCollected(bool actual) const { return DefinedBoolean::checkValue(collected, actual); }
    bool checkConsumed(bool actual) const { return DefinedBoolean::checkValue(consumed, actual); }
    bool checkEnabled(bool actual) const { return DefinedBoolean::checkValue(enabled, actual); }
    bool checkLocked(bool actual) const { return DefinedBoolean::checkValue(locked, actual); }
    bool checkCurrentState(int state) const { return DefinedInt::checkValue(currentState, state); }
    // This key names the state to avoid, so equality is the mismatch: with currentStateNot 2,
    // state 2 answers true and state 3 answers false.
    bool checkCurrentStateNot(int state) const { return currentStateNot.isDefined && currentStateNot.value == state; }
    bool checkStateChanged(bool actual) const { return DefinedBoolean::checkValue(stateChanged, actual); }
    bool checkCompleted(bool actual) const { return DefinedBoolean::checkValue(completed, actual); }
    bool checkMiniGameSnapshot(const Value& progress) const;
    bool checkPurchased(bool actual) const { return DefinedBoolean::checkValue(purchased, actual); }

    const OptionalText itemId = truthyText(json["itemId"]);
    const OptionalText inView = truthyText(json["inView"]);
    const OptionalText inMiniGame = truthyText(json["inMiniGame"]);
    const OptionalText miniGameId = truthyText(json["miniGameId"]);

private:
    // A key that is absent differs from one set to false: collected false demands an item that is
    // not collected, while no key demands nothing.
    const DefinedBoolean collected = readDefinedBoolean(json["collected"]);
    const DefinedBoolean consumed = readDefinedBoolean(json["consumed"]);
    const DefinedBoolean enabled = readDefinedBoolean(json["enabled"]);
    const DefinedBoolean locked = readDefinedBoolean(json["locked"]);
    const DefinedInt currentState = readDefinedInt(json["currentState"]);
    const DefinedInt currentStateNot = readDefinedInt(json["currentStateNot"]);
    const DefinedBoolean stateChanged = readDefinedBoolean(json["stateChanged"]);
    const DefinedBoolean completed = readDefinedBoolean(json["completed"]);
    // Only the keys named here are compared, so progress may hold others without causing a
    // mismatch.
    const Value progressSnapshot = json["progressSnapshot"];
    const DefinedBoolean purchased = readDefinedBoolean(json["purchased"]);
};

// A record may fill several of these. isCommands() holds only when the other three are absent, so
// one with both showText and executeCommandAlias counts as a text.
class HintActionVo final : public CommonVo {
public:
    using CommonVo::CommonVo;

    const OptionalText showText = json["showText"].optionalText();
    const OptionalText showVideoURL = json["showVideoURL"].optionalText();
    const OptionalText showScenarioId = json["showScenarioId"].optionalText();
    // This may be none even where isCommands() is true, because that test looks only at the other
    // three fields.
    const std::optional<Texts> executeCommandAliasList = oneOrMoreTexts(json["executeCommandAlias"]);
};

class HintVo final : public CommonVo {
public:
    /// Throws for an unknown key and for a missing action.
    explicit HintVo(const Value& entry);

    const int id = json["id"].toInt();
    // The starting price only: HintModel copies it into fullPrice and works on that copy.
    const int price = json["price"].toInt();
    const OptionalText description = json["description"].optionalText();
    const RefList<HintConditionVo> conditionList = readList<HintConditionVo>(json["conditionList"]);
    // Built by the constructor once validated() has found an action; HintModel's accessors
    // dereference it without a check.
    const Ref<HintActionVo> actionVo;
};

// Each entry is checked by HintVo's constructor, while the keys of this outer record are not
// checked in this class.
class HintListVo final : public CommonVo {
public:
    using CommonVo::CommonVo;

    const RefList<HintVo> hintListVo = readList<HintVo>(json["hintList"]);
};

} // namespace escape
