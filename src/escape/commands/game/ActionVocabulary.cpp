/*
 * Translates one unit of an action into queued commands by looking its key up in two tables. A key
 * in the first table leads to a fixed command class, which receives each value of the unit as
 * input. A key in the second leads to one of two opposite commands, chosen for each object by
 * whether it is enabled at that moment. Nothing runs here: the caller owns the queue and runs it
 * later, so choices rest on the level at planning time.
 */
#include "escape/commands/game/ActionVocabulary.h"

#include "escape/commands/game/AchievementCommands.h"
#include "escape/commands/game/AnimItemCommands.h"
#include "escape/commands/game/ItemCommands.h"
#include "escape/commands/game/LabelItemCommands.h"
#include "escape/commands/game/MiniGameCommands.h"
#include "escape/commands/game/NavigationCommands.h"
#include "escape/commands/game/ScenarioCommands.h"
#include "escape/commands/game/SoundItemCommands.h"

namespace escape {
namespace {

using Unit = ActionUnitVo;

/// A key whose value, whatever its kind, goes to the command under the name `input`.
struct Word {
    // Must be unique within the table, since the search stops at the first match.
    Unit::Key key;
    Class command;
    // Has to equal the name under which the command declares its input. A unit that is only a flag
    // passes no data and leaves this unused.
    const char* input = "id";
};

// A new key needs a row here or in the toggles below; otherwise its units queue nothing and raise
// no error.
constexpr Word words[] = {
    {Unit::ENABLE_ITEMS, classOf<EnableItemCommand>},
    {Unit::DISABLE_ITEMS, classOf<DisableItemCommand>},
    {Unit::LOCK_ITEMS, classOf<LockItemCommand>},
    {Unit::UNLOCK_ITEMS, classOf<UnlockItemCommand>},
    {Unit::COLLECT_ITEMS, classOf<CollectItemCommand>},
    {Unit::CONSUME_ITEMS, classOf<ConsumeItemCommand>},
    {Unit::MAKE_TOUCHABLE_ITEMS, classOf<MakeTouchableItemCommand>},
    {Unit::MAKE_UNTOUCHABLE_ITEMS, classOf<MakeUnTouchableItemCommand>},
    {Unit::CHANGE_ITEMS_STATE, classOf<ChangeItemStateCommand>, "state"},
    {Unit::ENABLE_SOUND_ITEMS, classOf<EnableSoundItemCommand>},
    {Unit::DISABLE_SOUND_ITEMS, classOf<DisableSoundItemCommand>},
    {Unit::PLAY_SOUND_ITEMS, classOf<PlaySoundItemCommand>},
    {Unit::STOP_SOUND_ITEMS, classOf<StopSoundItemCommand>},
    {Unit::ENABLE_ANIM_ITEMS, classOf<EnableAnimItemCommand>},
    {Unit::DISABLE_ANIM_ITEMS, classOf<DisableAnimItemCommand>},
    {Unit::PLAY_ANIM_ITEMS, classOf<PlayAnimItemCommand>},
    {Unit::STOP_ANIM_ITEMS, classOf<StopAnimItemCommand>},
    {Unit::ENABLE_LABEL_ITEMS, classOf<EnableLabelItemCommand>},
    {Unit::DISABLE_LABEL_ITEMS, classOf<DisableLabelItemCommand>},
    {Unit::COLLECT_STARS, classOf<CollectStarCommand>},
    {Unit::TO_LOCATION, classOf<GotoSpecificLocationCommand>, "locationId"},
    {Unit::TO_PREV_LOCATION, classOf<GotoPrevLocationCommand>},
    {Unit::SET_PREV_LOCATION, classOf<AddLocationToHistoryCommand>, "locationId"},
    {Unit::CLEAR_MOVEMENT_HISTORY, classOf<ClearMovementHistoryCommand>},
    {Unit::CHANGE_BG, classOf<ChangeViewBGCommand>, "changeBg"},
    {Unit::LAUNCH_MINIGAME, classOf<InitiateLaunchMiniGameCommand>, "miniGameId"},
    {Unit::SHOW_SCENARIO, classOf<ShowScenarioItemCommand>, "scenarioId"},
    {Unit::COMPLETE_LEVEL, classOf<LevelCompletedCommand>},
};

// Pairs a key with a function instead of a class, because the command depends on the object's
// state and cannot be fixed in the table.
struct Toggle {
    Unit::Key key;
    Class (*commandFor)(const ILevelModel& level, const std::string& id);
};

/// An unknown id goes to the disabling command, which refuses it.
template <auto lookUp, class Enable, class Disable>
Class opposite(const ILevelModel& level, const std::string& id) {
    // The lookup is a template argument, so one function body serves items, sounds, animations and
    // labels, and each instance has the plain signature that the table stores.
    const auto object = (level.*lookUp)(id);
    // A disabled object gets the enabling command and an enabled one the disabling command.
    return object && !object->enabled() ? classOf<Enable> : classOf<Disable>;
}

// Each row needs the lookup of its own kind of object, as the id is searched for only there.
constexpr Toggle toggles[] = {
    {Unit::ENABLE_DISABLE_ITEMS, opposite<&ILevelModel::getItemById, EnableItemCommand, DisableItemCommand>},
    {Unit::ENABLE_DISABLE_SOUND_ITEMS,
     opposite<&ILevelModel::getSoundItemById, EnableSoundItemCommand, DisableSoundItemCommand>},
    {Unit::ENABLE_DISABLE_ANIM_ITEMS,
     opposite<&ILevelModel::getAnimItemById, EnableAnimItemCommand, DisableAnimItemCommand>},
    {Unit::ENABLE_DISABLE_LABEL_ITEMS,
     opposite<&ILevelModel::getLabelItemById, EnableLabelItemCommand, DisableLabelItemCommand>},
};

/// A unit fills only the one field that suits its key.
void queueWord(const Word& word, const Unit& unit, CommandQueue& queue) {
    // Each value becomes a command of its own: ENABLE_ITEMS with the ids a and b queues two
    // commands, the first with a and the second with b.
    const auto addWith = [&](Value value) { queue.add(word.command, {{word.input, std::move(value)}}); };
    for (const std::string& id : unit.ids)
        addWith(id);
    for (const auto& change : unit.changeItemsState)
        addWith(change);
    if (unit.text)
        addWith(unit.text);
    if (unit.changeBg)
        addWith(unit.changeBg);
    // The flag itself is not passed on; its being set is the whole message, so the command runs
    // once with no data.
    if (unit.flag)
        queue.add(word.command, {});
}

} // namespace

// The fixed table is searched first and the toggles only when it has no match. An id listed twice
// in one toggle gets the same command twice, because the first is still waiting in the queue when
// the second is chosen.
void queueCommandsOf(const ActionUnitVo& unit, const ILevelModel& level, CommandQueue& queue) {
    if (const auto word = ranges::find(words, unit.type, &Word::key); word != std::end(words))
        queueWord(*word, unit, queue);
    else if (const auto toggle = ranges::find(toggles, unit.type, &Toggle::key); toggle != std::end(toggles))
        for (const std::string& id : unit.ids)
            queue.add(toggle->commandFor(level, id), {{"id", id}});
}

} // namespace escape
