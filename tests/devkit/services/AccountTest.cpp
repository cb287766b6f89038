#include "devkit/save/LocalCacheSaveModel.h"
#include "devkit/save/RemoteSaveModels.h"
#include "devkit/services/Phone.h"
#include "devkit/signIn/PhoneSignInModels.h"
#include "platform/io/Files.h"
#include "platform/io/LocalStore.h"

namespace devkit {
namespace {

using enum PlatformKind;

// Nesting, a null inside a list and text outside ASCII all have to survive the way into a store
// and back.
const Value progress = Record{{"user", Record{{"coins", 3}}}, {"levels", List{nullptr, "Ключ"}}};

class Account : public Phone {
protected:
    // The order matters: switchOn() makes a new factory and parent, so values mapped earlier would
    // be lost. The checker, the monitor and the account are filed under their interfaces before
    // the models made after them can ask for them.
    void start(PlatformKind kind, const std::string& device = "first") {
        switchOn(kind, device);
        configure({{"snapshotName", "game"},
                   {"saveModelEnabled", true},
                   {"signInModelEnabled", true},
                   {"signInModelAutoLogin", true}});
        local = create<LocalCacheSaveModel>();
        checker = createChecker(true);
        createMonitor();
        if (kind == Android) {
            account = create<MobrixGoogleSignInModel, ISignInModelImmutable>();
            remote = create<MobrixGoogleSaveModel>();
        } else {
            account = create<DaltrixICloudSignInModel, ISignInModelImmutable>();
            remote = create<DaltrixICloudSaveModel>();
        }
    }

    // Reads away the sign-in messages, so that a test's first expectation begins after them. The
    // save model is initialized last because it needs a signed-in player.
    void startConnected(PlatformKind kind, const std::string& device = "first") {
        start(kind, device);
        account->signIn();
        ASSERT_EQ(heardAfter(), "SIGN_IN_STARTED SIGN_IN_SUCCESS");
        remote->initialize();
    }

    Ref<PermissionCheckerModel> checker;
    Ref<ISignInModel> account;
    Ref<ISaveModel> local;
    Ref<ISaveModel> remote;
};

TEST_F(Account, LocalSnapshotsOutliveTheGameUntilTheirSlotIsEmptied) {
    start(Android);
    // An empty record and null differ: "cleared" keeps a snapshot that is an empty record, while
    // "emptied" loses the progress saved just before and loads as null.
    local->save("user", progress).save("cleared", Record()).save("emptied", progress).save("emptied", nullptr);
    EXPECT_EQ(runtime().localStore().read("cleared"), R"({"snapshot":{}})");

    start(Android);
    Value seenByCallback;
    // Reading the snapshot inside the callback proves that it is already in place when the
    // callback runs.
    local->load("user", Callback<>::unowned([&] { seenByCallback = local->snapshot(); }));
    EXPECT_EQ(seenByCallback, progress);
    EXPECT_EQ(local->load("emptied").snapshot(), Value());
    EXPECT_EQ(local->load("cleared").snapshot(), Value(Record()));
    runtime().localStore().write("garbled", "{");
    EXPECT_EQ(local->load("garbled").snapshot(), Value());
}

TEST_F(Account, ALocalStoreThatCannotBeWrittenIsAnnouncedOnceAndTheGameGoesOn) {
    // The file takes the very path that the device "blocked" uses as its data folder, so no folder
    // can be made there. It has to exist before the start.
    writeFile(dataFolder.path / "blocked", "a file where the data folder should be");
    start(Ios, "blocked");
    bool wentOn = false;
    local->save("user", progress, Callback<>::unowned([&] { wentOn = true; }));
    EXPECT_TRUE(wentOn);
    // The callback has already run, but the failure is announced only once time passes.
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(heardAfter(), "SAVING_FAILS");
    EXPECT_THAT(logged.lines, Contains(HasSubstr("Progress is not being saved")));

    local->save("user", Record{{"coins", 2}});
    // Two whole retry intervals go by without a second announcement, and the newer value can still
    // be loaded although the disk never took it.
    EXPECT_EQ(heardAfter(LocalStore::retrySeconds * 2), "");
    EXPECT_EQ(local->load("user").snapshot(), Value(Record{{"coins", 2}}));
}

TEST_F(Account, AnAndroidPlayerSignsInOnceAndIsKnownAtEachStartUntilSigningOut) {
    start(Android);
    // The second call falls into the pending request and starts nothing: one SIGN_IN_STARTED is
    // heard, not two.
    account->signIn().signIn();
    EXPECT_TRUE(account->isPending());
    EXPECT_EQ(heardAfter(), "SIGN_IN_STARTED SIGN_IN_SUCCESS");
    EXPECT_THAT(logged.lines, Contains("Login manually!"));
    EXPECT_EQ(account->userId(), "local-player");

    // The relaunch signs the player in by itself, which is why SIGN_IN_SUCCESS comes without
    // SIGN_IN_STARTED.
    start(Android);
    EXPECT_EQ(heardAfter(), "SIGN_IN_SUCCESS");
    account->signOut();
    EXPECT_EQ(heardAfter(), "SIGN_OUT_STARTED SIGN_OUT_SUCCESS");
    EXPECT_EQ(account->nickname(), std::nullopt);
    // Signing out when nobody is signed in sends nothing, and after a sign-out the next launch no
    // longer signs in by itself.
    account->signOut();

    EXPECT_EQ(heardAfter(), "");
    start(Android);
    EXPECT_EQ(heardAfter(), "");
}

TEST_F(Account, EveryFailedSignInEndsTheRequestWithItsReason) {
    // Each case holds the service, its answer and the reason the model must then give.
    const std::array<std::string, 3> cases[] = {
        {"signin", "fail", "Sign in failed"},        {"signin", "cancel", "Sign in canceled"},
        {"signin", "dismiss", "Settings dismissed"}, {"signin", "missing", "Sign in failed"},
        {"network", "offline", "Sign in failed"},
    };
    for (const auto& [name, answer, reason] : cases) {
        start(Android);
        service(name, answer);
        // The first round signs in before any time has passed since the start, the second after
        // heardAfter() has let some pass. The optional OFFLINE in the pattern is the monitor's
        // message when the network case goes offline.
        for (const char* moment : {"while the service starts", "afterwards"}) {
            account->signIn();
            EXPECT_THAT(heardAfter(), testing::MatchesRegex("SIGN_IN_STARTED (OFFLINE )?SIGN_IN_FAIL"))
                << answer << ' ' << moment;
            EXPECT_FALSE(account->isPending());
            EXPECT_EQ(account->errorReason(), reason);
        }
    }
}

TEST_F(Account, ARefusedPermissionFailsOnlyASignInThatIsPending) {
    start(Android);
    service("permissions", "denied");
    // No sign-in is pending here, so the refusal is heard alone. Below, signIn() follows the check
    // before its answer arrives, and the same refusal ends the request.
    checker->checkCamera();
    EXPECT_EQ(heardAfter(), "PERMISSION_DENIED");

    checker->checkStorage();
    account->signIn();
    EXPECT_THAT(heardAfter(), HasSubstr("SIGN_IN_FAIL"));
    EXPECT_EQ(account->errorReason(), "Storage permission denied!");
}

TEST_F(Account, AGrantThatAnotherCallerAskedForSignsNobodyIn) {
    start(Android);
    account->signIn();
    ASSERT_EQ(heardAfter(), "SIGN_IN_STARTED SIGN_IN_SUCCESS");
    account->signOut();
    ASSERT_EQ(heardAfter(), "SIGN_OUT_STARTED SIGN_OUT_SUCCESS");
    service("permissions", "granted");
    // The grant arrives after the sign-out and must not be taken for the answer to a sign-in.
    checker->checkStorage();
    EXPECT_EQ(heardAfter(), "PERMISSION_GRANTED");
    EXPECT_FALSE(account->signedIn());
}

TEST_F(Account, ProgressSavedOnOneDeviceLoadsOnAnother) {
    for (const auto kind : {Android, Ios}) {
        // Without this the iOS round would find the progress that the Android round saved. An
        // empty cloud loads successfully, as an empty record.
        std::filesystem::remove_all(cloud);
        startConnected(kind);
        remote->load2();
        EXPECT_EQ(heardAfter(), "LOAD_SUCCESS");
        EXPECT_EQ(remote->snapshot(), Value(Record()));
        remote->save2(progress);

        startConnected(kind, "second");
        remote->load2();
        EXPECT_EQ(heardAfter(), "LOAD_SUCCESS");
        EXPECT_EQ(remote->snapshot(), progress);

        account->signOut();
        heardAfter();
        // Once signed out, both calls are ignored without a message, and the snapshot is null
        // rather than the progress loaded before.
        remote->save2(Record()).load2();
        EXPECT_EQ(heardAfter(), "");
        EXPECT_EQ(remote->snapshot(), Value());
    }
}

TEST_F(Account, CloudTextThatIsNoRecordIsALoadErrorAndKeepsTheEarlierSnapshot) {
    for (const auto kind : {Android, Ios}) {
        writeFile(cloud / "game.json", toJson(progress));
        startConnected(kind);
        remote->load2();
        heardAfter();
        // The first text is not JSON, while the other two are valid JSON but not records. All must
        // leave the loaded progress alone.
        for (const char* text : {"{broken", "[1]", "null"}) {
            writeFile(cloud / "game.json", text);
            remote->load2();
            EXPECT_EQ(heardAfter(), "LOAD_ERROR") << text;
            EXPECT_EQ(remote->snapshot(), progress);
        }
    }
}

TEST_F(Account, AndroidServesOneRequestAtATimeAndReportsTheServicesFailures) {
    startConnected(Android);
    // The save comes while the load is pending and is dropped, so LOAD_SUCCESS is heard with no
    // SAVE_SUCCESS after it.
    remote->load2().save2(progress);
    EXPECT_TRUE(remote->isPending());
    EXPECT_EQ(heardAfter(), "LOAD_SUCCESS");
    // Taken literally, this name would lead from the cloud folder up to "escaped.json" in the data
    // folder. The save succeeds, yet no file may appear there.
    remote->save("../escaped", progress);
    EXPECT_EQ(heardAfter(), "SAVE_SUCCESS");
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path / "escaped.json"));

    service("savedgames", "fail");
    remote->save2(progress);
    EXPECT_EQ(heardAfter(), "SAVE_ERROR");
    remote->load2();
    EXPECT_EQ(heardAfter(), "LOAD_ERROR");
}

TEST_F(Account, IosAnswersAtOnceReadsButDoesNotWriteOfflineAndReportsAFullStore) {
    startConnected(Ios);
    service("cloud", "full");
    remote->save2(progress);
    // iOS reports success before any time passes, even with a full store; the FAIL follows later,
    // here together with OFFLINE.
    EXPECT_EQ(heard(), "SAVE_SUCCESS");
    service("network", "offline");
    EXPECT_EQ(heardAfter(), "FAIL OFFLINE");
    // Offline, the save is passed over silently while the load still answers at once.
    remote->save2(progress).load2();
    EXPECT_EQ(heard(), "LOAD_SUCCESS");
}

TEST_F(Account, ACloudStoreStaysUninitialisedBeforeSignInOrWithoutItsService) {
    start(Ios);
    EXPECT_FALSE(remote->initialize().initialized());
    account->signIn();
    // A failed initialize() is not final: the same model succeeds as soon as the service answers
    // "ok".
    for (const char* answer : {"unsupported", "fail"}) {
        service("cloud", answer);
        EXPECT_FALSE(remote->initialize().initialized()) << answer;
    }
    service("cloud", "ok");
    EXPECT_TRUE(remote->initialize().initialized());
}

} // namespace
} // namespace devkit
