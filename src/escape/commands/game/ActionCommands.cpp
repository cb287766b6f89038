/*
 * Turns an action from level data into a queue of commands and runs them in order.
 * AbstractActionCommand::execute() lets plan() fill the whole queue first, then unmaps the two
 * item inputs and starts the commands one by one. The two plans differ in where the units come
 * from and in how a locked target or a selected item holds units back, and both translate a unit
 * through queueCommandsOf(). A command may start another action, and the list of commands under
 * way bounds that nesting.
 */
#include "escape/commands/game/ActionCommands.h"

#include "escape/commands/game/ActionVocabulary.h"
#include "escape/commands/game/NavigationCommands.h"
#include "escape/commands/main/ProfileCommands.h"

namespace escape {
namespace {

using Unit = ActionUnitVo;

// An action that starts with 99 commands under way still runs; with 100 it throws before it plans
// anything.
constexpr size_t maxActionDepth = 100;

/// The id of what a command acts on, for an error's text.
std::string subjectOf(const QueuedCommand& command) {
    // A state change carries its item's id inside the ItemStateVo rather than as a plain "id"
    // input, so it is looked up first.
    if (const auto change = command.data["state"].as<ItemStateVo>())
        return change->itemId;
    // A command queued without data, as for a unit that is only a flag, is named by its class.
    return command.data["id"].textOr(command.data["locationId"].textOr(command.type.name()));
}

/// The units of a "1.0" action, in the order in which they run.
std::vector<Unit> unitsOfFlat(const ActionVo& action) {
    std::vector<Unit> units;
    // Copies a unit for each key even when the action leaves it empty, since an empty unit queues
    // no command later.
    const auto take = [&](std::initializer_list<Unit::Key> keys) {
        for (const Unit::Key key : keys)
            units.push_back(action.flat(key));
    };
    // An object that is listed both to be enabled and to be disabled is toggled.
    const auto takeSwitches = [&](Unit::Key enable, Unit::Key disable, Unit::Key toggle) {
        // Tells whether the action names this object under the given key.
        const auto lists = [&](Unit::Key key, const std::string& id) {
            return ranges::count(action.flat(key).ids, id) > 0;
        };
        // Makes a unit for a single id, because objects of one list may end up under different
        // keys.
        const auto add = [&](Unit::Key key, const std::string& id) {
            units.emplace_back().type = key;
            units.back().ids = {id};
        };
        // With a and b to enable and b and c to disable, this loop yields a toggle of b and a
        // disabling of c, and the next one adds only the enabling of a.
        for (const std::string& id : action.flat(disable).ids)
            add(lists(enable, id) ? toggle : disable, id);
        for (const std::string& id : action.flat(enable).ids)
            if (!lists(disable, id))
                add(enable, id);
    };

    // These calls fix the running order for all flat actions, whatever order the level data uses,
    // so moving a key changes how existing levels play.
    take({Unit::SHOW_SCENARIO, Unit::CHANGE_BG, Unit::LAUNCH_MINIGAME, Unit::CLEAR_MOVEMENT_HISTORY});
    take({Unit::SET_PREV_LOCATION, Unit::TO_LOCATION, Unit::TO_PREV_LOCATION, Unit::COMPLETE_LEVEL});
    takeSwitches(Unit::ENABLE_SOUND_ITEMS, Unit::DISABLE_SOUND_ITEMS, Unit::ENABLE_DISABLE_SOUND_ITEMS);
    take({Unit::STOP_SOUND_ITEMS, Unit::PLAY_SOUND_ITEMS, Unit::CHANGE_ITEMS_STATE});
    takeSwitches(Unit::ENABLE_ANIM_ITEMS, Unit::DISABLE_ANIM_ITEMS, Unit::ENABLE_DISABLE_ANIM_ITEMS);
    take({Unit::STOP_ANIM_ITEMS, Unit::PLAY_ANIM_ITEMS, Unit::CONSUME_ITEMS, Unit::COLLECT_ITEMS, Unit::COLLECT_STARS});
    takeSwitches(Unit::ENABLE_ITEMS, Unit::DISABLE_ITEMS, Unit::ENABLE_DISABLE_ITEMS);
    takeSwitches(Unit::ENABLE_LABEL_ITEMS, Unit::DISABLE_LABEL_ITEMS, Unit::ENABLE_DISABLE_LABEL_ITEMS);
    take({Unit::LOCK_ITEMS, Unit::UNLOCK_ITEMS, Unit::MAKE_TOUCHABLE_ITEMS, Unit::MAKE_UNTOUCHABLE_ITEMS});
    return units;
}

// Names the units that a 1.0 action still plans while its target item is locked.
bool runsOnLockedTarget(const Unit& unit) {
    return unit.type == Unit::SHOW_SCENARIO || unit.type == Unit::CHANGE_BG || unit.type == Unit::LAUNCH_MINIGAME;
}

} // namespace

// Planning ends before the first command runs, so toggles and lock checks see the level as it was
// before the action. An action that unlocks its own target therefore does not free its later
// units.
void AbstractActionCommand::execute() {
    if (causes.size() >= maxActionDepth)
        throw Error("Actions trigger each other without end: {}", subjectOf(*causes.back()));

    CommandQueue queue;
    plan(queue);

    // Nested runs see these inputs, and an action that this one causes would take them for its own.
    factory->unmapValue<std::string>("targetItemId").unmapValue<std::string>("selectedItemId");

    // The queue is local and is not changed during the loop, so the pointers kept in the list of
    // causes stay valid. The scope guard removes each one even when its command throws, which
    // keeps the depth count right.
    for (const QueuedCommand& command : queue) {
        causes.push_back(&command);
        const ScopeExit finished([this] { causes.pop_back(); });
        commandMapper->executeCommand(command.type, command.data);
    }
}

// Without a target id there is no item, and both plans then treat no unit as locked.
Ref<IItemModel> AbstractActionCommand::target() const {
    return targetItemId->empty() ? nullptr : levelModel->getItemById(targetItemId);
}

void HandleActionCommand::plan(CommandQueue& queue) const {
    // Only a flat action can set coins, and the command is queued ahead of its units. The value
    // keepCoins leaves the balance alone.
    if (!actionVo->actionUnitList && actionVo->setUserCoins != ActionVo::keepCoins)
        queue.add<DebugSetCoinsCommand>({{"amount", std::to_string(actionVo->setUserCoins)}});

    const auto item = target();
    for (const Unit& unit : actionVo->actionUnitList ? *actionVo->actionUnitList : unitsOfFlat(*actionVo)) {
        // With a locked target, an action that changes the background and collects an item queues
        // just the background change.
        if (item && item->locked() && !runsOnLockedTarget(unit))
            continue;
        // Navigation caused by an item passes that item's id along; without a target the
        // vocabulary's plain location command is used.
        if (item && unit.type == Unit::TO_LOCATION && unit.text)
            queue.add<GotoSpecificLocationByItemCommand>({{"locationId", unit.text}, {"itemId", item->id()}});
        else
            queueCommandsOf(unit, *levelModel, queue);
    }
}

void HandleActionCommand_20::plan(CommandQueue& queue) const {
    if (!actionVo->actionUnitList)
        return;
    // Launching a mini-game skips the check, so neither a lock nor a required item holds it back.
    for (const Unit& unit : *actionVo->actionUnitList)
        if (unit.type == Unit::LAUNCH_MINIGAME || mayRun(unit))
            queueCommandsOf(unit, *levelModel, queue);
}

bool HandleActionCommand_20::mayRun(const Unit& unit) const {
    const auto item = target();
    if (!item)
        return true;
    // A required item that exists in the level decides alone, and the lock is not consulted. If
    // the unit needs "key", it runs on a locked target while "key" is selected, and is skipped on
    // an unlocked one while it is not. An id that the level does not know falls through to the
    // lock check.
    if (unit.withItemId && levelModel->getItemById(*unit.withItemId))
        return unit.withItemId == *selectedItemId;
    return !item->locked();
}

} // namespace escape
