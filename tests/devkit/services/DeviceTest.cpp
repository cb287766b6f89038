#include "devkit/obb/ObbModel.h"
#include "devkit/services/Phone.h"
#include "platform/io/Fetcher.h"
#include "platform/io/Files.h"
#include "support/LoopbackServer.h"

namespace devkit {
namespace {

using Device = Phone;

TEST_F(Device, APhoneAnnouncesEachChangeOfItsConnectionOnce) {
    service("network", "offline");
    const auto monitor = createMonitor();
    EXPECT_FALSE(monitor->online());
    // Being offline from the start is not announced, and the repeated "online" is no change, so
    // one ONLINE is heard.
    service("network", "online");
    service("network", "online");
    EXPECT_EQ(heardAfter(), "ONLINE");
    // With these settings the monitor repeats its unchanged status at once.
    monitor->setCriticalDisconnection(true).setForceStatusChange(true);
    EXPECT_EQ(heard(), "ONLINE");
}

TEST_F(Device, ADesktopPollsItsAddressAndWithoutOneIsOnline) {
    LoopbackServer server;
    switchOn(PlatformKind::Desktop);
    service("network", "offline");
    // Without an address a desktop stays online, whatever the network service answers.
    EXPECT_TRUE(createMonitor()->online());
    EXPECT_EQ(heardAfter(2), "");

    service("network", "online");
    configure({{"reachabilityURL", server.url("/ping")}});
    const auto monitor = createMonitor();
    EXPECT_TRUE(monitor->online());
    // The server has nothing at /ping yet, so these requests fail. Three of them still give a
    // single OFFLINE, and serving the path brings the ONLINE.
    ASSERT_TRUE(waitUntil([&] { return server.requestedPaths().size() == 3; }));
    server.serve("/ping", "");
    ASSERT_TRUE(waitUntil([&] { return monitor->online(); }));
    EXPECT_EQ(heard(), "OFFLINE ONLINE");
}

TEST_F(Device, APermissionIsAskedForUntilGrantedAndThenAnsweredAtOnce) {
    auto checker = createChecker(true);
    // The grant comes last because it is lasting: each round first expects that the camera is not
    // yet granted.
    for (const auto& [answer, message] : {std::pair("denied", "PERMISSION_DENIED"),
                                          {"unknown", "PERMISSION_UNKNOWN"},
                                          {"granted", "PERMISSION_GRANTED"}}) {
        EXPECT_FALSE(checker->cameraPermissionGranted());
        service("permissions", answer);
        checker->checkCamera();
        EXPECT_EQ(heard(), "");
        EXPECT_EQ(heardAfter(), message);
    }
    EXPECT_TRUE(checker->cameraPermissionGranted());
    EXPECT_FALSE(checker->storagePermissionGranted());

    // The new checker begins without the grant, but the device remembers it, so the answer comes
    // without any waiting. Storage was never asked for and stays a separate matter.
    switchOn(PlatformKind::Android);
    checker = createChecker(true);
    EXPECT_FALSE(checker->cameraPermissionGranted());
    checker->checkCamera();
    EXPECT_EQ(heard(), "PERMISSION_GRANTED");
}

TEST_F(Device, SwitchedOffOrOnADesktopEveryPermissionCountsAsGranted) {
    // Either condition is enough: a switched-off checker on Android, or a switched-on one on a
    // desktop. Neither sends a message.
    for (const auto& [kind, enabled] : {std::pair(PlatformKind::Android, false), {PlatformKind::Desktop, true}}) {
        switchOn(kind);
        const auto checker = createChecker(enabled);
        checker->checkStorage();
        EXPECT_EQ(heardAfter(), "");
        EXPECT_TRUE(checker->storagePermissionGranted() && checker->cameraPermissionGranted());
    }
}

class ExpansionFile : public Phone {
protected:
    // The level must be in place before the game starts. The two sizes differ so that the log
    // shows which one a version selects: 1000015 gives 81 and 2010003 gives 108.
    void start(const std::string& version, bool asksPermission = false) {
        writeFile(app / "levels/level_0/config.json", "the level");
        switchOn(PlatformKind::Android);
        configure({{"apkVersion", version}, {"obbBytesSD", 81}, {"obbBytesHD", 108}});
        createChecker(asksPermission);
        obb = create<ObbModel>();
        obb->initialize();
    }

    Ref<IObbModel> obb;
};

TEST_F(ExpansionFile, ItIsDownloadedOnceAndTheLevelsLoadFromWhereItIsMounted) {
    // The second round starts the game anew without a network on the same data folder, so it can
    // succeed only with the file from the first.
    for (const char* network : {"online", "offline"}) {
        start("1000015");
        // start() has already initialized the model; this second call must not bring a second
        // GOT_FILE.
        obb->initialize();
        service("network", network);
        // The two waits bracket the moment: nothing after 2.9 seconds, the message by 3.1.
        EXPECT_EQ(heardAfter(2.9), "");
        EXPECT_EQ(heardAfter(0.2), "GOT_FILE");
        const auto level = runtime().fetcher().fileAt(*obb->obbMountedPath() + "level_0/config.json");
        EXPECT_EQ(asText(readFile(level)), "the level");
    }
    EXPECT_THAT(logged.lines, Contains("Expansion file version: 1000015, size: 81"));
}

TEST_F(ExpansionFile, EveryFailureStillEndsTheProcedure) {
    for (const char* answer : {"unsupported", "fail", "unmountable"}) {
        start("2010003");
        service("expansion", answer);
        EXPECT_EQ(heardAfter(3.1), "GOT_FILE") << answer;
        EXPECT_EQ(obb->obbMountedPath(), "file://null/") << answer;
    }
    EXPECT_THAT(logged.lines, Contains("Expansion file version: 2010003, size: 108"));
}

TEST_F(ExpansionFile, OnlyASecondRefusalOpensTheSettingsAndAGrantLetsItGoOn) {
    start("1000015", true);
    service("permissions", "denied");
    EXPECT_THAT(heardAfter(3.1), HasSubstr("NO_PERMISSIONS"));
    EXPECT_THAT(logged.lines, Not(Contains("permissions: settings opened")));
    // The first refusal left the settings closed. This retry meets the second one and opens them.
    obb->retry();
    EXPECT_THAT(heardAfter(), HasSubstr("NO_PERMISSIONS"));
    EXPECT_THAT(logged.lines, Contains("permissions: settings opened"));

    service("permissions", "granted");
    obb->retry();
    // A retry does not go through the three seconds of the start again.
    EXPECT_EQ(heardAfter(), "PERMISSION_GRANTED GOT_FILE");
}

} // namespace
} // namespace devkit
