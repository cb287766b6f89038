/*
 * Drives the game through console lines and checks that the aliases in the command list can be
 * run. Two tests walk that list: one builds a line for each game alias from its prefix, the other
 * compares the remaining aliases with the lines it ran, so a new alias outside the game context
 * fails until a line here runs it. The other tests move the level and its hints through files,
 * record a scenario, and inspect or steer the running level. All start in the attic, which the
 * fixture's constructor enters.
 */
#include "escape/commands/game/RulesTest.h"
#include "escape/models/commandsData/CommandDataListVo.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/levelProxy/LevelProxyDataModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/models/textHint/TextHintModel.h"
#include "platform/io/Files.h"
#include "platform/window/Desktop.h"

namespace escape {
namespace {

class Developer : public RulesTest {
protected:
    // The platform and the flag are set before the level is entered, so that the whole of it is
    // played with them. The path set last answers both writing and reading commands, which lets a
    // test read back what it has just written.
    Developer() {
        options.platform = PlatformKind::Android;
        configure("modelFactory", "Boolean$fireBaseEnabled", true);
        enter(attic);
        desktop().chosenFile = dataFolder.path / "chosen.json";
    }

    // The cast is to a reference, so a desktop of another kind throws std::bad_cast here instead
    // of giving a null pointer to trip over later.
    VirtualDesktop& desktop() { return dynamic_cast<VirtualDesktop&>(runtime().desktop()); }
};

TEST_F(Developer, ReachesEveryAliasOfALevel) {
    // Arguments are picked by prefix, and each prefix that matches adds its own. The alias
    // item_lock, for example, is run as "do item_lock id:tube itemId:tripod stateId:1", so one
    // entry serves commands that name their item in different ways.
    const std::map<std::string, std::string> argumentsByPrefix{
        {"anim_", "id:dust"},
        {"barcode_", "itemId:trunk"},
        {"debug_", "id:reel.mp4 show:true"},
        {"hint_", "id:2 text:null"},
        {"item_", "id:tube itemId:tripod stateId:1"},
        {"label_", "id:ouch"},
        {"location_", "locationId:roof"},
        {"minigame_", "id:clock miniGameId:stars params:left json:{}"},
        {"pa", "id:reel f:finale"},
        {"scenario_", "id:glance"},
        {"show_", "show:true"},
        {"sound_", "id:rain"},
    };
    // Undoes the path from the constructor, so a file command met in this walk is not given
    // chosen.json.
    desktop().chosenFile.clear();

    const CommandDataListVo commands(ClassRegistry::instance());
    int reached = 0;
    for (const CommandDataVo& command : commands.list()) {
        // A line cannot carry the selection's flag, and the completion ends the level.
        if (command.contextType != "game" || command.alias.empty() || command.alias == "item_select_unselect" ||
            command.alias == "level_current_complete")
            continue;
        std::string line = "do " + command.alias;
        for (const auto& [prefix, arguments] : argumentsByPrefix)
            if (command.alias.starts_with(prefix))
                line += " " + arguments;
        // Only a thrown error fails here. A command that refuses and merely logs its reason still
        // passes, so this shows that the alias can be run with these arguments, not that it
        // changed the level.
        EXPECT_EQ(errorOf([&] { run(line); }), "no error");
        // Keeps a scenario started by one alias from playing on under the next one.
        send(ScenarioViewMessage::STOP_PLAYBACK);
        ++reached;
    }
    // Without this floor the test would also pass on an empty list, or if the filter above skipped
    // nearly everything.
    EXPECT_GE(reached, 73);
    run("do level_current_complete time:600");
    EXPECT_EQ(find<ILevelProxyDataModel>()->totalPlayTime(), 600);
}

TEST_F(Developer, ReachesEveryOtherAlias) {
    // The order matters, because the lines share one running game. The first stage ends by leaving
    // the level, and level_selected_change picks level_0 in the stage before level_start. The wait
    // after each stage gives what it set going time to finish.
    const Texts stages[]{
        {"pause_toggle", "app_lock value:false", "level_exit"},
        {"alert_ok", "alert_cancel", "alert_close", "gc", "app_init", "state_lobby_or_game"},
        {"debug_window_set width:960 height:540", "debug_bottom_offset_set offset:0", "debug_show_stats show:false"},
        {"debug_force_show_all_ui show:false", "coins_set_amount amount:5", "settings_save", "settings_load"},
        {"locale_change", "locale_ingame_change", "music_change", "sfx_change"},
        {"ads_banner_show", "ads_banner_toggle", "ads_banner_hide", "ads_rewarded_limit_info"},
        {"ads_rewarded_limit_clear", "ads_rewarded_show", "ads_rewarded_debug_show"},
        {"fb_group_open", "vk_group_open", "rate_us_show", "rate_us_open"},
        {"game_progress_save", "game_progress_load", "game_progress_clear"},
        {"level_progress_clear levelId:level_0", "hints_clear levelId:level_0", "level_unlock id:level_1"},
        {"state_lobby_change stateName:LEVEL_SELECT_MENU", "level_selected_change id:level_0", "level_next_unlock"},
        {"level_progress_clear_start", "level_start", "preloader_state_set"},
    };

    std::set<std::string> reached;
    for (const Texts& lines : stages) {
        for (const std::string& line : lines) {
            EXPECT_EQ(errorOf([&] { run("do " + line); }), "no error");
            // Only the alias itself is kept: "app_lock value:false" is recorded as "app_lock", the
            // form that is looked up in the command list below.
            reached.insert(split(line, ' ').front());
        }
        wait(1);
    }
    // Both aliases end the game, so they cannot stand in a stage, where the lines after them would
    // fail. Each gets a game of its own, and the error from the next line proves that it has
    // ended.
    for (const std::string alias : {"clear_cache", "game_shutdown"}) {
        startGame();
        run("do " + alias);
        EXPECT_THAT(errorOf([&] { run("do gc"); }), HasSubstr("The game has exited"));
        reached.insert(alias);
    }

    const CommandDataListVo commands(ClassRegistry::instance());
    for (const CommandDataVo& command : commands.list())
        EXPECT_TRUE(command.contextType == "game" || command.alias.empty() || reached.contains(command.alias))
            << command.alias;
}

TEST_F(Developer, MovesTheLevelAndItsHintsThroughFiles) {
    touch("crowbar");
    run("do level_snapshot_write\nwait 0.1");
    const std::string written = state();
    // Changes the level after the snapshot was written, so that the equality below can only come
    // from reading the file.
    use("crowbar", "trunk");
    run("do level_snapshot_read\nwait 0.1");
    EXPECT_EQ(state(), written);

    const auto hint = find<IHintListModel>()->getModelById(2);
    run("do hints_write\nwait 0.1");
    // The flag is flipped after the file was written. The hint fetched earlier then shows the old
    // value again, so reading updates the model that is already in use.
    hint->setPurchased(true);
    run("do hints_read\nwait 0.1");
    EXPECT_FALSE(hint->purchased());
}

TEST_F(Developer, RecordsAScenarioAndReturnsToItsStart) {
    order("scenario_record_start");
    touch("crowbar");
    // A second start is an error while a recording runs, but it does not end that recording: the
    // stop below still works.
    EXPECT_NE(errorOf([&] { order("scenario_record_start"); }), "no error");
    run("do scenario_record_stop\nwait 0.1");
    // Stopping puts the level back to where the recording began, so the crowbar taken meanwhile is
    // gone from the inventory.
    EXPECT_THAT(inventory(), IsEmpty());
    EXPECT_EQ(parseJson(desktop().clipboardText)["startFromSnapshot"]["currentLocationId"], "attic");
    EXPECT_EQ(asText(readFile(desktop().chosenFile)), desktop().clipboardText);
}

TEST_F(Developer, InspectsAndSteersTheLevel) {
    EXPECT_THAT(linesOf([&] { order("item_print id:trunk"); }), Contains("locked = true"));
    EXPECT_THAT(linesOf([&] { order("debug_level_current_print"); }), Contains("Views / screens: 4"));
    EXPECT_THAT(linesOf([&] { order("log"); }), Contains(HasSubstr(R"("currentLocationId":"attic")")));

    // Executing a hint's action directly shows its text without marking the hint as purchased.
    order("hint_action_execute id:2");
    EXPECT_EQ(find<ITextHintModel>()->text(), "take_the_crowbar");
    EXPECT_FALSE(find<IHintListModel>()->getModelById(2)->purchased());
    // The word "yes" does not count as true, so the setting ends up false.
    order("show_gui show:yes");
    EXPECT_FALSE(find<ISettingsModel>()->showGUI());
    order("pa id:reel f:finale");
    EXPECT_EQ(view(), "roof_0");
    EXPECT_EQ(level()->getAnimItemById("film")->videoId(), "finale");
}

} // namespace

} // namespace escape
