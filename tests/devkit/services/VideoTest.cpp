/*
 * Plays a short film through the player drawn on the stage and through the full-screen one, and
 * checks messages, pixels and sound at chosen moments. The film shows red first and blue later, so
 * a colour tells how far it has run. Messages of every player made by the fixture go into one
 * list, which each reading empties.
 */
#include "devkit/assets/video/MobrixNativeVideoPlayer.h"
#include "devkit/assets/video/VideoPlayer.h"
#include "devkit/services/Phone.h"
#include "platform/io/Files.h"
#include "support/LoopbackServer.h"
#include "support/MediaFiles.h"

namespace devkit {
namespace {

class Video : public Phone {
protected:
    // Relative addresses are looked up in the app folder, so the film has to lie there.
    Video() { makeVideo(app / "film.mp4"); }

    template <class Player>
    Ref<IVideoPlayer> createPlayer() {
        const auto player = factory->getInstance<Player>();
        // A player may have no canvas of its own; one that has must be on the stage for its
        // picture to be seen.
        if (player->canvas())
            stage().root().addChild(player->canvas());
        for (const Enum type : {VideoPlayerMessage::ON_STARTED, VideoPlayerMessage::ON_COMPLETE})
            player->addMessageListener(type,
                                       MessageListener::unowned([this, type] { said.emplace_back(type.name()); }));
        return player;
    }

    std::string saidAfter(double seconds) {
        wait(seconds);
        return join(std::exchange(said, {}), " ");
    }

    // The highest sample of the last mix; near zero means silence.
    static int loudness() { return *ranges::max_element(runtime().audio().lastMix().samples); }

    std::vector<std::string> said;
};

TEST_F(Video, ItShowsEachPictureInItsTimeWithItsSoundAndThenLeavesNothing) {
    const auto player = createPlayer<VideoPlayer>();
    player->play("film.mp4");
    EXPECT_EQ(saidAfter(0.4), "ON_STARTED");
    player->setWidth(640);
    // By the clock of the waits this is 0.4 seconds in, and the picture is red. At 0.9 it is blue,
    // and by 1.1 the film has ended.
    EXPECT_THAT(pixelAt(630, 40), isColor(0xFF0000, 8));
    EXPECT_GT(loudness(), 2000);

    EXPECT_EQ(saidAfter(0.5), "");
    EXPECT_THAT(pixelAt(630, 40), isColor(0x0000FF, 8));
    EXPECT_EQ(saidAfter(0.2), "ON_COMPLETE");
    EXPECT_EQ(player->canvas()->numChildren(), 0);
    EXPECT_LT(loudness(), 10);
}

TEST_F(Video, PlayingAgainDropsTheOldPictureAtOnceAndCanLoadFromAServer) {
    LoopbackServer server;
    server.serve("/hint.mp4", std::string(asText(readFile(app / "film.mp4"))));
    const auto player = createPlayer<VideoPlayer>();
    player->play("film.mp4");
    EXPECT_EQ(saidAfter(0.8), "ON_STARTED");

    // The second argument silences the film. At 0.8 seconds the old one is still running; it must
    // vanish before the new one has loaded and must send no ON_COMPLETE.
    player->play(server.url("/hint.mp4"), 0);
    EXPECT_EQ(player->canvas()->numChildren(), 0);
    // Waits without emptying the list, so the ON_STARTED found here is still there for the next
    // line.
    ASSERT_TRUE(waitUntil([&] { return !said.empty(); }));
    EXPECT_EQ(saidAfter(0.3), "ON_STARTED");
    EXPECT_THAT(pixelAt(10, 10), isColor(0xFF0000, 8));
    EXPECT_LT(loudness(), 10);
}

TEST_F(Video, EveryErrorEndsItLikeAFinishedOneAndNamesTheFile) {
    const Bytes film = readFile(app / "film.mp4");
    // Half a film, a playlist naming a good film, and a good film outside the app folder: none may
    // start, so ON_COMPLETE comes without ON_STARTED.
    writeFile(app / "cut.mp4", ByteView(film).first(film.size() / 2));
    writeFile(app / "list.mp4", "ffconcat version 1.0\nfile film.mp4\n");
    writeFile(dataFolder.path / "outside.mp4", film);
    const auto player = createPlayer<VideoPlayer>();
    for (const char* address : {"missing.mp4", "cut.mp4", "list.mp4", "../outside.mp4", "rtsp://host/a.mp4"}) {
        player->play(address);
        EXPECT_EQ(saidAfter(0.1), "ON_COMPLETE") << address;
        EXPECT_THAT(logged.lines, Contains(HasSubstr(address)));
    }
}

TEST_F(Video, FramesAreSkippedExactlyWhileNoVideoShows) {
    const auto first = createPlayer<VideoPlayer>();
    const auto second = createPlayer<VideoPlayer>();
    first->play("film.mp4");
    // The film has been asked for, but no picture shows yet, so unchanged frames may still be
    // skipped.
    EXPECT_TRUE(stage().skipUnchangedFrames());
    wait(0.6);
    second->play("film.mp4");
    // After 1.2 seconds the first film is over, but the second is only 0.6 seconds in and keeps
    // frames from being skipped. Disposing of it ends that without an ON_COMPLETE.
    EXPECT_EQ(saidAfter(0.6), "ON_STARTED ON_STARTED ON_COMPLETE");
    EXPECT_FALSE(stage().skipUnchangedFrames());
    second->dispose();
    EXPECT_TRUE(stage().skipUnchangedFrames());
    EXPECT_EQ(saidAfter(1), "");
}

TEST_F(Video, TheFullScreenPlayerGetsACopyOnceStorageIsGrantedAndThenHandsTheGameBack) {
    createChecker(true);
    const auto player = createPlayer<MobrixNativeVideoPlayer>();
    service("permissions", "denied");
    player->playFile("film.mp4");
    // A refusal ends the request like a finished film, and the game never loses the screen.
    EXPECT_EQ(saidAfter(0.1), "ON_COMPLETE");
    EXPECT_TRUE(runtime().application().isActive());

    service("permissions", "granted");
    player->playFile("film.mp4");
    wait(0.3);
    EXPECT_FALSE(runtime().application().isActive());
    EXPECT_THAT(pixelAt(960, 1070), isColor(0xFF0000, 8));
    // The full-screen player works from a copy in the cache, which must match the film byte for
    // byte.
    EXPECT_EQ(readFile(runtime().options().dataDir / "cache/exVideoPlayer.mp4"), readFile(app / "film.mp4"));
    // Here the end shows in the game becoming active again and the native stage being empty;
    // neither message is sent.
    EXPECT_EQ(saidAfter(1), "");
    EXPECT_TRUE(runtime().application().isActive());
    EXPECT_EQ(runtime().nativeStage().numChildren(), 0);

    player->playFile("missing.mp4");
    EXPECT_EQ(saidAfter(0.1), "ON_COMPLETE");
}

} // namespace
} // namespace devkit
