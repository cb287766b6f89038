/*
 * Asks a Fetcher for files in a temporary game folder and for pages of a loopback server, then
 * checks the content or error text that comes back. An Asker keeps both kinds of outcome as plain
 * text in one list, in order of arrival. Asking only starts the work: answers arrive later, while
 * the Loading base runs deliver or settle, which lets a test look at the state in between or
 * cancel first.
 */
#include "platform/io/Files.h"
#include "platform/io/Loading.h"
#include "support/LoopbackServer.h"

#include <future>

namespace platform {
namespace {

using namespace support;
using namespace std::chrono_literals;

struct Asker : Object {
    void hear(Outcome<Bytes>& outcome) { heard.push_back(outcome ? std::string(asText(*outcome)) : outcome.error); }

    std::vector<std::string> heard;
};

class Fetching : public Loading {
protected:
    Job ask(const std::string& address, const HttpOptions& options = {}) {
        return fetcher.fetch(address, {asker.get(), &Asker::hear}, options);
    }

    std::string answerTo(const std::string& address, const HttpOptions& options = {}) {
        asker->heard.clear();
        ask(address, options);
        EXPECT_THAT(asker->heard, IsEmpty()) << "an answer came inside the call that asked";
        settle();
        return asker->heard.at(0);
    }

    Ref<Asker> asker = make<Asker>();
    LoopbackServer server;
};

TEST_F(Fetching, AnswersComeInTheOrderOfAskingAndOneThatThrowsStopsNoOther) {
    writeFile(app / "large", std::string(1 << 22, 'x'));
    writeFile(app / "small", "small");
    // This first answer checks that the small file has not overtaken the 4 MiB one, then throws.
    // The error ends up in uncaught, and the second answer must still arrive.
    fetcher.fetch("large", {asker.get(), [&] {
                                EXPECT_THAT(asker->heard, IsEmpty());
                                throw Error("Broken answer");
                            }});
    ask("small");
    settle();
    EXPECT_THAT(asker->heard, ElementsAre("small"));
    EXPECT_THAT(uncaught, ElementsAre("Broken answer"));
}

TEST_F(Fetching, AnAnswerIsDroppedWhenItIsCancelledOrItsAskerHasGone) {
    auto gone = make<Asker>();
    tasks.post({gone.get(), [] { ADD_FAILURE(); }});
    gone = nullptr;

    Job later;
    // Runs during settle, ahead of the answer asked for after it, and reads later by reference,
    // which the next line has filled by then.
    tasks.post({asker.get(), [&] { later.cancel(); }});
    later = ask("anything");
    settle();
    EXPECT_THAT(asker->heard, IsEmpty());
}

TEST_F(Fetching, FilesLoadOnlyFromTheGamesOwnFolders) {
    writeFile(app / "sounds/a", "ours");
    // The name begins with that of the app folder, so comparing paths as plain text prefixes would
    // let it in.
    writeFile(root.path / "app-secret", "secret");
    writeFile(root.path / "obb/level", "level");
    const auto level = "file://" + (root.path / "obb/level").string();

    // No folder x exists, so the second address loads only if its dots are resolved before the
    // file is opened.
    for (const auto& address : {std::string("./sounds/a"), std::string("x/../sounds/a"), (app / "sounds/a").string()})
        EXPECT_EQ(answerTo(address), "ours") << address;
    for (const auto& address : {std::string("../app-secret"), (root.path / "app-secret").string(), level})
        EXPECT_THAT(answerTo(address), HasSubstr("outside the game's folders")) << address;
    EXPECT_THAT(answerTo("ftp://host/a"), HasSubstr("not allowed"));
    EXPECT_THAT(answerTo("sounds/missing"), HasSubstr("sounds/missing"));
    EXPECT_THAT(answerTo("sounds"), HasSubstr("Cannot read"));

    fetcher.allowFolder(root.path / "obb");
    EXPECT_EQ(answerTo(level), "level");
}

TEST_F(Fetching, HttpFollowsRedirectsOnlyOnTheWebAndReportsEveryFailure) {
    writeFile(app / "secret", "secret");
    server.serve("/config", "remote");
    server.redirect("/moved", "/config");
    // The same file would load if asked for directly; here the redirect from the web to it is what
    // fails.
    server.redirect("/to-file", "file://" + (app / "secret").string());
    server.redirect("/circle", "/circle");
    server.stall("/slow");

    EXPECT_EQ(answerTo(server.url("/moved")), "remote");
    EXPECT_THAT(answerTo(server.url("/missing")), HasSubstr("/missing: HTTP status 404"));
    EXPECT_THAT(answerTo(server.url("/to-file")), HasSubstr("Unsupported protocol"));
    EXPECT_THAT(answerTo(server.url("/circle")), HasSubstr("redirects"));
    // The answer "remote" is 6 bytes, one over the limit.
    EXPECT_THAT(answerTo(server.url("/config"), {.sizeLimit = 5}), HasSubstr("larger than 5 bytes"));
    EXPECT_THAT(answerTo(server.url("/slow"), {.timeout = 50ms}), HasSubstr("Timeout"));

    fetcher.setConnected(false);
    EXPECT_THAT(answerTo(server.url("/config")), HasSubstr("offline"));
}

TEST_F(Fetching, AServerThatCannotProveWhoItIsIsRefused) {
    LoopbackServer impostor(LoopbackServer::Scheme::SelfSignedHttps);
    impostor.serve("/config", "forged");
    EXPECT_THAT(answerTo(impostor.url("/config")), HasSubstr("certificate"));
}

TEST_F(Fetching, StalledRequestsHoldUpNoFileAndEndWhenCancelled) {
    server.stall("/slow");
    writeFile(app / "file", "file");
    std::vector<Job> requests;
    for (int i = 0; i < 6; ++i)
        requests.push_back(ask(server.url("/slow")));
    ask("file");
    // settle would not return here, since it loops while the network is busy and these six
    // requests stall.
    tasks.waitForLocalWork();
    deliver();
    EXPECT_THAT(asker->heard, ElementsAre("file"));
    EXPECT_TRUE(tasks.isBusy(Work::Network));

    ranges::for_each(requests, &Job::cancel);
    EXPECT_FALSE(tasks.isBusy(Work::Network));
}

} // namespace
} // namespace platform
