/// The fixture of tests that play the whole game, in process, from the baked assets.
#pragma once

#include "drive/game/GameLines.h"
#include "support/StageTest.h"

namespace support {

/// A test may first change the game's files, which are its own copy, and then calls startGame() or startLevel():
///
///     useAssets("escape/fixtures/cellar");
///     configure("modelFactory", "int$userModelInitialCoins", 0);
///     startLevel("level_0");
///     run("do item_interact id:lamp");
///     EXPECT_TRUE(find<ILevelModel>()->...);
class GameTest : public StageTest {
protected:
    GameTest();

    /// Bakes a folder below tests/ that is laid out like assets/, and lays the result over the game's files. A level
    /// in it replaces the game's level of that id as a whole.
    void useAssets(const std::filesystem::path& folderBelowTests);
    /// Sets a named value in every platform's configuration file.
    void configure(const std::string& node, const std::string& key, const base::Value& value);

    std::string readAppFile(const std::filesystem::path& file) const;
    void writeAppFile(const std::filesystem::path& file, std::string_view content);
    void removeAppFile(const std::filesystem::path& file);

    /// Ends a running game as a killed process would, and launches one on the same saves. No frame has run yet.
    void launchGame();
    /// The same, up to the main menu.
    void startGame();
    /// From the lobby, after starting the game if there is none, up to the uncovered level.
    void startLevel(const std::string& id);

    /// Lines of the driver's language. Throws at one that fails, and at an error that goes uncaught.
    void run(std::string_view script) { driver->runScript(script); }

    /// A model or screen of the innermost context that has one, or of "main", "lobby" or "game".
    template <class T>
    base::Ref<T> find(const std::string& contextName = {}) const {
        return console->find<T>(contextName);
    }

    /// The lines of all log channels, over all launches.
    const std::vector<std::string>& logLines() const { return capturedLog.lines; }

    /// For the next launch: the platform, the window, the language.
    platform::Options options = testOptions();
    base::Ref<escape::GameConsole> console;

private:
    void overlay(const std::filesystem::path& folder, std::filesystem::copy_options how);

    const TemporaryFolder appFolder;
    CapturedLog capturedLog;
    base::Ref<drive::Driver> driver;
};

} // namespace support
