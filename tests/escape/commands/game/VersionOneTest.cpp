/*
 * Plays the cellar level, once from the first tap to the win with a restart on the way, then in
 * short tests of single rules: selections, place holders, the order within an action, the way back
 * between locations, and the code scanner. Tests that scan go in through enterWithCamera, which
 * sets the platform and enables the two models before the level starts. The answers of the
 * simulated services are set by console lines ahead of the tap that needs them.
 */
#include "devkit/permission/PermissionCheckerModel.h"
#include "escape/commands/game/RulesTest.h"
#include "escape/models/barCode/BarCodeModel.h"
#include "escape/models/levelProxy/LevelProxyDataModel.h"
#include "escape/models/user/IUserModel.h"

namespace escape {
namespace {

class Cellar : public RulesTest {
protected:
    void enterWithCamera() {
        options.platform = PlatformKind::Android;
        configure("modelFactory", "Boolean$barCodeModelEnabled", true);
        configure("modelFactory", "Boolean$permissionCheckerModelEnabled", true);
        enter(cellar);
    }

    // The answer has to be in place before the tap that asks for it. It is "scan" with a code, or
    // "cancel", and the two seconds leave time for the permission and the scan.
    void scanParcel(const std::string& answer) {
        run("service scanner " + answer);
        touch("parcel");
        wait(2);
    }
};

TEST_F(Cellar, IsPlayedFromTheFirstTapToTheHatch) {
    enterWithCamera();
    touch("blade");
    EXPECT_THAT(inventory(), IsEmpty()) << "the blade lies in the other view";
    touch("handle");
    nextView();
    touch("blade");
    use("blade", "handle");
    EXPECT_THAT(inventory(), ElementsAre("knife"));

    send(ControlsViewMessage::GOTO_PREV_VIEW);
    use("knife", "crate");
    EXPECT_FALSE(item("crate")->locked());
    EXPECT_EQ(item("crate")->currentState(), 0) << "the tap that unlocks does not open";
    touch("fuse");
    nextView();
    // The door stays shut while the fuse is only carried. Below, once the fuse is in the socket,
    // the same tap leads to the vault.
    touch("door");
    EXPECT_EQ(view(), "cellar_1");

    const std::string beforeTheCrash = state();
    relaunch();
    EXPECT_EQ(state(), beforeTheCrash);

    use("fuse", "socket");
    EXPECT_THAT(inventory(), IsEmpty());
    touch("door");
    ASSERT_EQ(view(), "vault_0");

    touch("keypad");
    fade();
    EXPECT_FALSE(level()->currentMiniGame()->canComplete()) << "the parcel is still sealed";
    // Leaves the mini-game unsolved. The digits reported while it closes are stored as its
    // progress and are there again when the keypad is opened a second time.
    send(MiniGameViewMessage::EXIT);
    closeMiniGame({{"digits", "19"}});
    scanParcel("scan LM-1974");
    touch("keypad");
    fade();
    EXPECT_TRUE(level()->currentMiniGame()->canComplete());
    EXPECT_EQ(level()->currentMiniGame()->progressSnapshot()["digits"], "19");
    solveMiniGame();
    EXPECT_TRUE(item("hatch")->locked()) << "the action waits for the screen to close";
    closeMiniGame();

    touch("hatch");
    run("wait lobby");
    EXPECT_TRUE(find<ILevelProxyDataModel>()->complete());
    EXPECT_EQ(find<ILevelProxyDataModel>()->collectedStarsCount(), 1);
    EXPECT_EQ(stored(levelKey()), Record());
}

TEST_F(Cellar, ASelectionLastsUntilATapElsewhere) {
    enter(cellar);
    touch("handle");
    touchInInventory("handle");
    touch("floor");
    EXPECT_EQ(selection(), "handle") << "the floor listens for overlapping clicks";
    touch("door");
    EXPECT_EQ(selection(), "handle") << "the door is not in this view";
    touch("crate");
    EXPECT_EQ(selection(), "");
    // The handle is carried, so both taps go to the inventory: the first selects it and the second
    // clears the selection.
    use("handle", "handle");
    EXPECT_EQ(selection(), "");
}

TEST_F(Cellar, APlaceHolderGivesItsItemBack) {
    enter(cellar);
    run("do item_enable id:fuse\ndo item_collect id:fuse\ndo view_goto_next");
    use("fuse", "socket");
    EXPECT_EQ(item("socket")->currentState(), 1);
    touch("socket");
    EXPECT_EQ(item("socket")->currentState(), 0);
    EXPECT_THAT(inventory(), ElementsAre("fuse"));
}

TEST_F(Cellar, AFlatActionRunsInTheFixedOrderAndPartlyOnALockedItem) {
    enter(cellar);
    touch("switch");
    // A disabled item refuses to be locked, so the lamp can only end up locked if enabling runs
    // before locking.
    EXPECT_TRUE(item("lamp")->locked()) << "it is enabled first, although the file locks it first";
    EXPECT_FALSE(item("fan")->enabled());
    EXPECT_FALSE(item("moth")->enabled());
    EXPECT_EQ(find<IUserModel>()->coins(), 7);
    touch("switch");
    EXPECT_TRUE(item("fan")->enabled()) << "listed both ways, it is toggled";
    EXPECT_FALSE(item("moth")->enabled());

    // The crate is still locked, so its action runs in part: the background changes to 1 while the
    // crate's own state stays 0.
    touch("crate");
    EXPECT_EQ(level()->getViewById("cellar_0")->currentBgIndex(), 1);
    EXPECT_EQ(item("crate")->currentState(), 0);
}

TEST_F(Cellar, TheWayBackEndsAtTheViewThatWasLeftWithItsCrateShut) {
    enter(cellar);
    order("item_unlock id:crate");
    touch("crate");
    nextView();
    EXPECT_EQ(item("crate")->currentState(), 1) << "it is still to be seen under the fade";
    // The crate is shut only when the new background has loaded, not at the moment the view
    // changes.
    send(ViewViewMessage::BG_LOADED);
    EXPECT_EQ(item("crate")->currentState(), 0);

    order("location_goto_specific locationId:vault");
    // The stairs lead back to cellar_1, the view that was left for the vault, and not to cellar_0,
    // where the level began.
    touch("stairs");
    EXPECT_EQ(view(), "cellar_1");
}

TEST_F(Cellar, OnlyTheRightCodeOpensTheParcelAndOnlyItsOwnRequestOpensTheScanner) {
    enterWithCamera();
    run("service permissions denied");
    EXPECT_THAT(linesOf([&] { scanParcel("scan LM-1974"); }), Contains("Camera permission denied!"));
    run("service permissions granted");
    // The scan itself succeeds and its result is kept, but codes are compared with regard to case:
    // "LM-1974" opens the parcel and "lm-1974" does not.
    scanParcel("scan lm-1974");
    EXPECT_EQ(find<IBarCodeModel>()->result(), "lm-1974");
    scanParcel("cancel");

    // Prepares a code that would open the parcel, then asks for the storage permission instead of
    // tapping the parcel. That answer must not start the scanner, so the parcel stays locked until
    // the same code is scanned through a tap.
    run("service scanner scan 4006381");
    find<IPermissionCheckerModel>()->checkStorage();
    wait(2);
    EXPECT_TRUE(item("parcel")->locked());
    scanParcel("scan 4006381");
    EXPECT_FALSE(item("parcel")->locked());
}

} // namespace

} // namespace escape
