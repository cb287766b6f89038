/*
 * Checks which configuration the game starts with: the local files, or the copies it fetches from
 * a static server. A loopback server plays that server, and the fixture writes its address into
 * the local file before the start. The copies served differ in the player's initial coins, so the
 * coins after the start tell whose values were applied: 3 for the local files, 7 or 9 for a copy.
 * The remaining tests spoil a copy, its source or a local file, and expect a fallback in the first
 * two cases and a failed start in the last.
 */
#include "escape/models/user/IUserModel.h"
#include "game/GameTest.h"
#include "support/LoopbackServer.h"

namespace escape {
namespace {

using namespace support;

const std::string mainCopy = "/static/config/1.0/factoriesConfig.json";
const std::string desktopCopy = "/static/config/1.0/factoriesConfig_desktop.json";
// Logged for each copy that is given up; tests count these lines to see how many were.
const std::string usingLocal = "Failed to load remote factoriesConfig...using local...";
constexpr int localCoins = 3;

/// The player's first coins tell which file was applied.
class Configuration : public GameTest {
protected:
    // Members are constructed before this body runs, so the server already has its address.
    Configuration() { setStaticServer(server.url()); }

    // Returns the file's text with one modelFactory entry set, and leaves the file as it is. The
    // entry is the whole record, such as {"value": 7}, not the bare value.
    std::string changed(const std::string& file, const std::string& key, const Record& entry) const {
        Record config = parseJson(readAppFile(file)).record();
        return toJson(config.set("modelFactory", Record(config["modelFactory"].record()).set(key, entry)));
    }

    void setStaticServer(const std::string& address) {
        writeAppFile("factoriesConfig.json",
                     changed("factoriesConfig.json", "String$engineStaticBaseURL", {{"value", address}}));
    }

    // Built on the complete local file, so the copy has what a start needs and differs from it in
    // the coins alone.
    std::string withCoins(int coins, const std::string& file = "factoriesConfig.json") const {
        return changed(file, "int$userModelInitialCoins", {{"value", coins}});
    }

    int coinsAfterStart() {
        startGame();
        return find<IUserModel>()->coins();
    }

    // Launches without waiting for the lobby, which such a start does not reach, and looks for the
    // exit code a second later.
    void expectFailedStart(const std::string& reason) {
        launchGame();
        wait(1);
        EXPECT_EQ(runtime().application().exitCode(), EXIT_FAILURE) << reason;
        EXPECT_THAT(logLines(), Contains(HasSubstr(reason)));
    }

    LoopbackServer server;
};

TEST_F(Configuration, ARemoteCopyWinsAndThePlatformsFileWinsOverIt) {
    server.serve(mainCopy, withCoins(7));
    // The platform's copy is not served yet, so the main copy's 7 stands, though both are
    // requested, the main one first. Once it is served, its 9 wins.
    EXPECT_EQ(coinsAfterStart(), 7);
    EXPECT_THAT(server.requestedPaths(), ElementsAre(mainCopy, desktopCopy));

    server.serve(desktopCopy, withCoins(9, "factoriesConfig_desktop.json"));
    EXPECT_EQ(coinsAfterStart(), 9);
}

TEST_F(Configuration, ARemoteCopyReplacesTheLocalFileRatherThanAddingToIt) {
    configure("modelFactory", "int$userModelInitialCoins", 50);
    Record copy = parseJson(readAppFile("factoriesConfig_desktop.json")).record();
    Record models = copy["modelFactory"].record();
    // The copy no longer has the key. Were it merged into the local file, the 50 set above would
    // show through; since it replaces that file, the player gets 3.
    models.erase("int$userModelInitialCoins");
    server.serve(desktopCopy, toJson(copy.set("modelFactory", models)));
    EXPECT_EQ(coinsAfterStart(), localCoins);
}

TEST_F(Configuration, AnUnsoundRemoteCopyLeavesNoTraceAndTheLocalFileIsUsed) {
    // In this text and the next a valid 7 stands beside the unknown name. Ending with 3 coins
    // proves that a copy is not applied in part.
    const std::string unknownType = R"({"modelFactory": {"int$userModelInitialCoins": {"value": 7}},
                                        "engineFactory": {"no.Such$thing": {"value": 1}}})";
    const std::string unknownImplementation = R"({"modelFactory": {"int$userModelInitialCoins": {"value": 7},
        "com.tesmarin.devkit.save.ISaveModel": {"implementation": "no.Such"}}})";
    for (const std::string& copy :
         std::vector<std::string>{"<html>", "[]", "null", R"({"uiFactory": 5})", unknownType, unknownImplementation}) {
        server.serve(desktopCopy, copy);
        EXPECT_EQ(coinsAfterStart(), localCoins) << copy;
    }
    // Each start also misses the main file's copy.
    EXPECT_EQ(ranges::count(logLines(), usingLocal), 12);
}

TEST_F(Configuration, ACopyThatTheGameCannotStartFromIsSetAsideAndTheStartGoesOn) {
    // Spoils one engine setting in a copy that would otherwise give 7 coins. Getting 3 shows that
    // the whole copy was dropped, not just the bad value.
    const auto engineValue = [&](const std::string& key, const Value& value) {
        Record config = parseJson(withCoins(7)).record();
        Record engine = config["engineFactory"].record();
        engine.set(key, Record{{"value", value}});
        return toJson(config.set("engineFactory", engine));
    };
    const struct {
        std::string path;
        std::string copy;
        std::string reason;
    } copies[] = {
        {mainCopy, "{}", "remote factoriesConfig.json: it lacks 'engineFactory: "},
        {mainCopy, engineValue("int$clientWidth", 0), "'int$clientWidth' is 0"},
        {mainCopy, engineValue("String$baseAssetsPath", 5), "'String$baseAssetsPath' is 5"},
        {mainCopy, engineValue("String$baseAssetsPath", "/nowhere/"), "'String$baseAssetsPath' is \"/nowhere/\""},
        {mainCopy, engineValue("String$baseAssetsPath", "./missing/"), "where the game has no assets"},
        {desktopCopy, R"({"modelFactory": {}})", "remote factoriesConfig_desktop.json: it lacks 'modelFactory: "},
    };
    for (const auto& [path, copy, reason] : copies) {
        server.serve(path, copy);
        EXPECT_EQ(coinsAfterStart(), localCoins) << copy;
        EXPECT_THAT(logLines(), Contains(HasSubstr(reason))) << copy;
        // Leaves an unreadable copy at this path, so that the next round is decided by its own
        // fault.
        server.serve(path, "<html>");
    }
    // The log covers all the rounds, so none of these copies may have stopped a start.
    EXPECT_THAT(logLines(), Not(Contains(HasSubstr("Cannot start the game"))));
}

TEST_F(Configuration, ASilentServerOrAGarbledAnswerIsGivenThreeSeconds) {
    const auto fallbacks = [&] { return ranges::count(logLines(), usingLocal); };
    for (const bool silent : {true, false}) {
        silent ? server.stall(mainCopy) : server.serve(mainCopy, "<html>");
        // Counted before the launch, because the log still holds the lines of earlier starts.
        const auto before = fallbacks();
        launchGame();
        // The two waits enclose the limit: no fallback after 2.9 seconds, both after 3.1. An
        // answer that cannot be read takes as long as no answer at all.
        wait(2.9);
        EXPECT_EQ(fallbacks(), before) << silent;
        wait(0.2);
        EXPECT_EQ(fallbacks(), before + 2) << silent; // the platform file's copy is missing at once
        // Lets this start finish before the next round launches the game again.
        run("wait lobby");
    }
}

TEST_F(Configuration, ACopyIsTakenOnlyFromASourceThatCanBeTrusted) {
    // Each of the three addresses leads to a copy with 7 coins, so ending with 3 means that it was
    // refused: for its self-signed certificate, for the redirect, or for a host that is not a
    // loopback name.
    LoopbackServer impostor(LoopbackServer::Scheme::SelfSignedHttps);
    impostor.serve(mainCopy, withCoins(7));
    server.serve(mainCopy, withCoins(7));
    server.redirect("/moved" + mainCopy, server.url(mainCopy));

    // 0.0.0.0 reaches the server too, but is not one of the loopback's names.
    for (const auto& address :
         {impostor.url(), server.url("/moved"), replaceAll(server.url(), "127.0.0.1", "0.0.0.0")}) {
        setStaticServer(address);
        EXPECT_EQ(coinsAfterStart(), localCoins) << address;
    }
    // The refusal comes before the request: the redirect was not followed to the copy, nor was the
    // copy asked for by the other address.
    EXPECT_THAT(server.requestedPaths(), Not(Contains(mainCopy)));
}

TEST_F(Configuration, AStartThatCannotGoOnSaysWhyAndExits) {
    // Renames the key wherever it occurs, so the file stays valid JSON and lacks just that
    // setting.
    const auto without = [&](const std::string& key) {
        return replaceAll(readAppFile("factoriesConfig.json"), key, "int$x");
    };
    // Without content the file is removed. The reason has to appear in the log, so each fault must
    // be reported by the file, key or value that caused it.
    const struct {
        std::string file;
        std::optional<std::string> content;
        std::string reason;
    } faults[] = {
        {"factoriesConfig_desktop.json", std::nullopt, "Factories config loading Error!"},
        {"factoriesConfig.json", "{", "Cannot read factoriesConfig.json"},
        {"factoriesConfig_desktop.json", "{\"engineFactory\": }", "Cannot read factoriesConfig_desktop.json"},
        {"factoriesConfig.json", "{}", "'String$engineStaticBaseURL' should ne defined"},
        {"factoriesConfig.json", without("int$clientWidth"), "'int$clientWidth' not found"},
        {"factoriesConfig.json", without("int$adsMaxVideos"), "'int$adsMaxVideos' not found"},
        {"lobby/data.json", std::nullopt, "data.json"},
        {"lobby/data.json", replaceAll(readAppFile("lobby/data.json"), "\"level_1\"", "\"level_0\""),
         "'level_0' twice"},
        {"lobby/lobby.zip", "not an archive", "Cannot read lobby.zip"},
        {"locale/Texts_lobby_texts.csv", "<html>\n<body>\n", "Texts_lobby_texts.csv: it is not a table"},
        {"locale/Texts_ingame_ui_texts.csv", "", "Texts_ingame_ui_texts.csv: it is not a table"},
    };
    for (const auto& [file, content, reason] : faults) {
        const std::string sound = readAppFile(file);
        content ? writeAppFile(file, *content) : removeAppFile(file);
        expectFailedStart(reason);
        // Restores the file, so that the next start fails for its own reason.
        writeAppFile(file, sound);
    }
}

} // namespace
} // namespace escape
