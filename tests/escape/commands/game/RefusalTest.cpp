/*
 * Checks that commands forbidden by the level's rules log their reason and leave the level as it
 * was. Each table pairs a console line with the reason expected, and expectRefused runs the pairs
 * in order against one running level. Between tables the tests change the level, so that the same
 * line gets past one check and is stopped by the next, or is finally allowed. A few aliases throw
 * for an unknown item instead of logging, and these are checked apart.
 */
#include "escape/commands/game/RulesTest.h"

namespace escape {
namespace {

// The reason has to equal a whole log line, since it is matched as a plain string and not as a
// part of one. Both members are bare pointers, so they should point to literals or other text that
// outlives the table.
struct Refusal {
    const char* line;
    const char* reason;
};

class Refusals : public RulesTest {
protected:
    // The reason must be logged exactly once, so a command that reports it twice fails as well.
    // Errors are not caught here: a line that throws ends the test instead of counting as refused.
    void expectRefused(std::initializer_list<Refusal> refusals) {
        for (const Refusal& refusal : refusals) {
            // Taken anew for each line, so a line that does change the level is blamed by name and
            // does not spoil the comparison for those after it.
            const std::string before = state();
            EXPECT_THAT(linesOf([&] { order(refusal.line); }), Contains(refusal.reason).Times(1)) << refusal.line;
            EXPECT_EQ(state(), before) << refusal.line;
        }
    }
};

TEST_F(Refusals, AnItemsFlagsForbidChanges) {
    enter(cellar);
    // Uses up the moth beforehand, which the first two rows rely on. The other rows use the level
    // as it is when entered.
    run("do item_consume id:moth");
    expectRefused({
        {"item_enable id:moth", "Cannot enable item. It is consumed."},
        {"item_consume id:moth", "Cannot consume item: it is already consumed: moth"},
        {"item_lock id:lamp", "Cannot lock item; item disabled and 'forceStateChange' is false"},
        {"item_lock id:crate", "Cannot lock item. It should be unlocked."},
        {"item_unlock id:fan", "Cannot unlock item. It should be locked."},
        {"item_collect id:fan", "Cannot collect item: is not collectable."},
        {"item_collect id:fuse", "Cannot collect or re-collect item: should be enabled or consumed."},
        {"item_state_change itemId:crate", "Cannot switch item state: item locked."},
        {"item_select id:handle", "Cannot select item: it should be collected."},
        {"item_combine id:handle", "Cannot combine items: no item selected."},
        {"item_pickup id:socket", "There are no selected item in inventory."},
        {"view_goto_prev", "Cannot go to previous view: there is no such view."},
    });

    // With the knife selected, the lines for the handle and the socket get past "no item
    // selected". The handle now fails because the two cannot be combined, and the socket because
    // it is in the other view, cellar_1.
    run("do item_enable id:knife\ndo item_collect id:knife\ndo item_select id:knife");
    expectRefused({
        {"item_combine id:handle", "Cannot combine items: they just cannot be combined."},
        {"item_pickup id:socket", "Current view: 'cellar_0'; place holder view: 'cellar_1'"},
        {"item_unlock_with_selected id:floor", "Cannot unlock item: it is already unlocked."},
    });

    // In cellar_1 the socket's view is right, so the same item_pickup line now fails on the knife
    // itself. The three tables together show the order of its checks: a selected item, then the
    // view, then the matching holder. This is also the last view, as cellar_0 was the first.
    nextView();
    expectRefused({
        {"item_pickup id:socket", "Cannot place item: selected item should be place to other place holder"},
        {"item_unlock_with_selected id:door", "Cannot unlock item: selected item unlocks other items: crate"},
        {"view_goto_next", "Cannot go to next view: there is no such view."},
    });
}

TEST_F(Refusals, ExtraConditionsForbidTheirOwnKindOfChange) {
    enter(attic);
    expectRefused({
        {"item_enable id:nailed", "Cannot enable item. Doesn't meet all extra conditions"},
        {"item_disable id:nailed", "Cannot disable item. Doesn't meet all extra conditions"},
        {"item_lock id:nailed", "Cannot lock item. Doesn't meet all extra conditions"},
        {"item_unlock id:gate", "Cannot unlock item. Doesn't meet all extra conditions"},
        {"item_collect id:nailed", "Cannot collect item. Doesn't meet all extra conditions"},
        {"item_consume id:nailed", "Cannot consume item. Doesn't meet all extra conditions"},
        {"item_touchable id:nailed", "Cannot make item touchable. Doesn't meet all extra conditions"},
        {"item_untouchable id:nailed", "Cannot make item untouchable. Doesn't meet all extra conditions"},
        {"item_state_change itemId:nailed", "Cannot change item state. Doesn't meet all extra conditions"},
        {"item_interact id:book", "Cannot play scenario item. Doesn't meet all extra conditions"},
    });

    // Once the trunk is unlocked, the nailed item can be collected. This shows that the refusal
    // above came from a condition on the level's state and not from a fixed property of the item.
    run("do item_unlock id:trunk\ndo item_collect id:nailed");
    EXPECT_THAT(inventory(), ElementsAre("nailed"));
}

TEST_F(Refusals, WhatIsNotThereCannotBeActedOn) {
    enter(attic);
    const char* unknown = "Cannot find 'ghost' in the level.";
    // The rows without "ghost" name things that exist or need no name, and fail on the situation:
    // no mini-game is open, no location has been left yet, the wind belongs to the roof and the
    // rain is not playing.
    expectRefused({
        {"item_interact id:ghost", unknown},
        {"item_info_change id:ghost", unknown},
        {"label_enable id:ghost", unknown},
        {"minigame_init miniGameId:ghost", unknown},
        {"minigame_current_complete id:ghost", unknown},
        {"minigame_current_complete", "Cannot run MiniGameCompleteAndExitCommand: there is no current minigame."},
        {"item_collect_from_minigame id:tube",
         "Cannot run CollectItemFromMiniGameCommand: there is no current minigame."},
        {"location_goto_prev", "Cannot go to previous location: the history is empty."},
        {"location_goto_specific locationId:attic",
         "Cannot go to location. You are currently on this location and 'canOpenFromSameLocation' is false!"},
        {"sound_item_play id:wind", "Cannot play sound item: wind. You should be here: 'roof_0'"},
        {"sound_item_stop id:rain", "Cannot stop sound item. It is already stopped: rain"},
        {"scenario_record_stop", "Cannot stop recording: no scenario is being recorded."},
    });
    // These three throw for an unknown item, so they cannot stand in the table above, where the
    // error would end the test.
    for (const std::string alias : {"item_enable", "item_lock", "item_unlock"})
        EXPECT_EQ(errorOf([&] { order(alias + " id:ghost"); }), "Item not found: ghost");
}

} // namespace

} // namespace escape
