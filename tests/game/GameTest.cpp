/*
 * Plays the game from a private app folder, so that a test can change files without touching the
 * built ones. The constructor fills that folder with links to the built app, and the fixture and
 * configuration methods then replace single links by real files. This has to happen before a
 * launch that is to see the changes. Launching hands the options to a restart and sets up the
 * driver and console that scripts go through.
 */
#include "game/GameTest.h"

#include "platform/io/Files.h"
#include "support/BakedFixture.h"

#include <fstream>

namespace support {

using namespace platform;
namespace fs = std::filesystem;

// The overlay reads from the configured app folder, so it has to run before options.appDir is
// pointed at the copy.
GameTest::GameTest() {
    overlay(options.appDir, fs::copy_options::create_symlinks);
    options.appDir = appFolder.path;
}

void GameTest::useAssets(const fs::path& folderBelowTests) {
    const BakedFixture baked(folderBelowTests);
    // overlay() merges folders, so without this a file that the fixture's level lacks would stay
    // behind from the game's level.
    if (fs::exists(baked.path / "levels"))
        for (const auto& level : fs::directory_iterator(baked.path / "levels"))
            removeAppFile("levels" / level.path().filename());
    overlay(baked.path, fs::copy_options::none);
}

void GameTest::configure(const std::string& node, const std::string& key, const Value& value) {
    for (const char* platformName : {"android", "ios", "desktop", "web"}) {
        const std::string file = formatText("factoriesConfig_{}.json", platformName);
        Record config = parseJson(readAppFile(file)).record();
        // Copies the node and sets one key in the copy, so the node's other keys survive. The
        // value is stored wrapped, as {"value": ...}.
        config.set(node, Record(config[node].record()).set(key, Record{{"value", value}}));
        writeAppFile(file, toJson(config));
    }
}

std::string GameTest::readAppFile(const fs::path& file) const {
    return std::string(asFileText(readFile(appFolder.path / file)));
}

void GameTest::writeAppFile(const fs::path& file, std::string_view content) {
    removeAppFile(file); // it may be a link to the built game's
    fs::create_directories((appFolder.path / file).parent_path());
    std::ofstream(appFolder.path / file, std::ios::binary) << content;
}

void GameTest::removeAppFile(const fs::path& file) {
    // Removes a link without following it, a folder with all it holds, and accepts a path that
    // does not exist.
    fs::remove_all(appFolder.path / file);
}

void GameTest::launchGame() {
    restart(options);
    driver = make<drive::Driver>();
    console = drive::launchGame(*driver);
}

void GameTest::startGame() {
    launchGame();
    run("wait lobby");
}

void GameTest::startLevel(const std::string& id) {
    // A console means a game is already running, so a second call starts its level in that same
    // game.
    if (!console)
        launchGame();
    run("start " + id);
}

void GameTest::overlay(const fs::path& folder, fs::copy_options how) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path file = entry.path().lexically_relative(folder);
        if (entry.is_directory()) {
            // Folders are made, not linked, so that a file written below one lands in the copy.
            fs::create_directories(appFolder.path / file);
        } else {
            // fs::copy() fails on an existing target with either of the options used here.
            removeAppFile(file);
            fs::copy(entry.path(), appFolder.path / file, how);
        }
    }
}

} // namespace support
