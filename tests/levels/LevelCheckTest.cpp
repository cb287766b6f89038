/*
 * Proves that the level check reports a broken reference by file and by id. The test copies the
 * built app, requires that the copy passes, then plants one mistake at a time by replacing text,
 * runs the check and puts the file back.
 */
#include "levels/LevelCheck.h"
#include "platform/io/Files.h"
#include "support/Prelude.h"

namespace levels {
namespace {

using namespace support;

TEST(LevelCheck, NamesTheFileAndTheIdOfEachMistake) {
    // `from` is replaced by `to` throughout `file`, a path below the app folder; `fault` is a part
    // of the expected message. The message may name another file than the changed one: a text
    // renamed in the csv is missed by config.json.
    struct Mistake {
        std::string file;
        std::string from;
        std::string to;
        std::string fault;
    };
    const std::string config = "levels/level_0/config.json";
    const std::vector<Mistake> mistakes{
        {config, "\"BoxtopLockUI\"", "\"CrateUI\"", "no class 'com.quorvane.larkmont.views.ui.minigames.CrateUI'"},
        {config, "\"room_1.jpg\"", "\"attic.jpg\"", "config.json: no picture 'attic.jpg'"},
        {config, "\"inventory.candle\"", "\"inventory.torch\"", "config.json: no symbol 'inventory.torch'"},
        {config, "\"common_star\"", "\"fanfare\"", "config.json: no sound 'fanfare'"},
        {config, "\"enableItems\"", "\"enableAnimItems\"", "config.json: no animation 'door_knob'"},
        {"levels/level_0/hints.json", "minigame_current_complete", "win", "hints.json: no command alias 'win'"},
        {"levels/level_0/hints.json", "\"hint_", "\"tip_", "hints.json: no text 'tip_"},
        {"levels/level_0/hints.json", "\"itemId\": \"candle\"", "\"itemId\": \"rain\"",
         "hints.json: hint 5: no item 'rain'"},
        {"levels/level_0/hints.json", "\"inMiniGame\": \"boxtop_lock\"", "\"inMiniGame\": \"crate\"",
         "hints.json: hint 1: no mini-game 'crate'"},
        {"levels/level_0/hints.json", "\"inMiniGame\": \"green_box_lock\"}", "\"miniGameId\": \"crate\"}",
         "hints.json: hint 3: no mini-game 'crate'"},
        {"locale/Texts_level_0_texts.csv", "\"matches\";", "\"lighter\";", "config.json: no text 'matches' in 'en'"},
    };

    const TemporaryFolder app;
    copy(buildFolder() / "app", app.path, std::filesystem::copy_options::recursive);
    // The starting point has to pass, or a fault that was there before could satisfy an
    // expectation below.
    EXPECT_THAT(checkLevels(app.path), IsEmpty());

    for (const auto& [file, from, to, fault] : mistakes) {
        const std::string sound(platform::asText(platform::readFile(app.path / file)));
        platform::writeFile(app.path / file, base::replaceAll(sound, from, to));
        // One message has to hold both the level's folder and the fault. Others may stand beside
        // it, since one replacement can break several references. A `from` that no longer occurs
        // changes nothing, so the expectation fails.
        EXPECT_THAT(checkLevels(app.path), Contains(AllOf(HasSubstr("levels/level_0/"), HasSubstr(fault))));
        // Without this the next mistake would be checked together with this one.
        platform::writeFile(app.path / file, sound);
    }
}

} // namespace
} // namespace levels
