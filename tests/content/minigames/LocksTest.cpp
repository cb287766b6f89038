/*
 * Plays the locks of the mini games by scripted taps, drags and turns in a running game. A test
 * opens a lock, makes moves and then asks whether completion is pending, what the layers show or
 * what progressSnapshot() holds. Restarting or killing the game in between proves that the state
 * came from the store. Two parameterised suites cover what many locks share, and the Dial tests
 * place a bare RotationCircle on a stage without a game.
 */
#include "content/minigames/ColorLockUI.h"
#include "content/minigames/LockTest.h"
#include "content/minigames/RotationCircle.h"
#include "devkit/assets/reels/library/QXMovie.h"
#include "platform/audio/Audio.h"

#include <deque>
#include <numbers>
#include <set>

namespace content {
namespace {

using namespace support;

using Locks = LockTest;

// One lock and two scripts that solve it together. The first must leave it a single move short, or
// the check between them fails.
struct Tumblers {
    const char* type;
    // Bare JSON members without outer braces, because they are spliced into the lock's record.
    const char* keys;
    const char* allButLast;
    const char* last;
};

class TumblerLocks : public LockTest, public testing::WithParamInterface<Tumblers> {};

TEST_P(TumblerLocks, KeepTheirFramesAndOpenOnTheLastRightOne) {
    open("tumblers", GetParam().type, GetParam().keys);
    run(GetParam().allButLast);
    // The last move is made in a new run, so the lock can open only if the earlier frames were
    // stored and put back.
    reopenAfterRestart();
    EXPECT_FALSE(isOpening() || lock()->isCompleted());
    run(GetParam().last);
    EXPECT_TRUE(isOpening());
}

// After the layer's prefix, "set layers" takes the index of the first layer and then one frame for
// each layer from there: "digit_ 1 1 0 2 9" sets digit_1 to digit_4 to 1,0,2,9. Layers left out
// keep 0. In the BathRoomLockUI row digit_5 is set to 9, so its last tap also proves that 9 wraps
// round to 0.
INSTANTIATE_TEST_SUITE_P(
    Each, TumblerLocks,
    testing::Values(
        Tumblers{"BoxtopLockUI", R"("correctValue": "1,0,2,9")", "tap layer enter_btn\nset layers digit_ 1 1 0 2 9",
                 "tap layer enter_btn"},
        Tumblers{"StudioDoorLockUI", R"("correctValue": "1,2,0,1")",
                 "tap layer hint_area\nwait 0.5\nexpect text A cipher\nset layers digit_ 1 1 2", "tap layer digit_4"},
        Tumblers{"BathRoomLockUI", R"("correctValue": "1,0,0,0,0")", "set layers digit_ 5 9\ntap layer digit_1",
                 "tap layer digit_5"},
        Tumblers{"SafeDoorLockUI", R"("correctValue": "3,0,0,0,1")", "set layers bar_ 0 3", "tap layer bar_4"},
        Tumblers{"LiftDoorLockUI", R"("correctValue": "1,0,0,0,0,0,0,1")", "tap layer digit_1", "tap layer digit_8"},
        Tumblers{"SecondDoorLockUI", R"("correctValue": "2,0,0,0,0,1", "unlockWith": ["part"])",
                 "tap 900 800\nwait 0.5\nexpect text It needs a key\ntap inventory part\ntap 900 800\n"
                 "tap layer key\nset layers bar_ 0 2",
                 "tap layer bar_5"}),
    [](const auto& row) { return row.param.type; });

struct Halfway {
    // Also the name of the row's test, so it must be unique in the table and hold just letters,
    // digits or underscores.
    const char* art;
    const char* type;
    const char* keys;
    /// Some of the moves that solve it.
    const char* moves;
    /// What the screen shows of them when it comes back.
    const char* after;
    /// Whether the moves are progress, rather than what only the level or the opening keeps.
    bool movesAreKept = true;
};

class LocksHalfway : public LockTest, public testing::WithParamInterface<Halfway> {};

/// Each move reaches the store as it is made, and so does what an opening deals at random.
TEST_P(LocksHalfway, ComeBackAsTheyWereWhenTheGameIsKilledWithThemOpen) {
    open(GetParam().art, GetParam().type, GetParam().keys);
    // Taken before any move, to tell what the opening itself stores from what the moves add. It
    // must not be null.
    const std::string opened = toJson(lock()->progressSnapshot());
    run(GetParam().moves);
    const std::string shown = toJson(lock()->progressSnapshot());
    EXPECT_NE(opened, "null");
    // An equality of two truths: a row marked as kept must change the snapshot, and a row marked
    // otherwise must leave it as it was.
    EXPECT_TRUE(GetParam().movesAreKept == (shown != opened)) << shown;
    // With another seed a fresh deal would come out differently, so the equality below cannot be
    // met by dealing the same numbers again.
    options.seed = 99;
    reopenAfterKill();
    EXPECT_EQ(toJson(lock()->progressSnapshot()), shown);
    run(GetParam().after);
    EXPECT_FALSE(lock()->isCompleted() || isOpening());
}

// Each script stops short of the solution, because the test ends by requiring that the lock is not
// open. The two rows ending in false make moves that leave the snapshot unchanged; their last
// script shows what the screen does after the return.
INSTANTIATE_TEST_SUITE_P(
    Each, LocksHalfway,
    testing::Values(
        Halfway{"tumblers", "BigTableLockUI", R"("correctValue": "0,0,0,2")", "set layers digit_ 2 3",
                "expect frame digit_2 3"},
        Halfway{"dials", "RotationLockMiniGameUI", R"("correctValue": "90,-60")", "turn dial circle_2 90", ""},
        Halfway{"sequence", "PurpleRoomLockUI", R"("correctValue": "90,-60,30")", "turn dial circle_1 90", ""},
        Halfway{"gears", "BoxLockUI", "", "tap layer rotate_btn_0\ntap layer gear_2\ntap layer gear_4", ""},
        Halfway{"resistors", "ResistorsLockUI", "", "set layers strip_ 0 9", "expect frame strip_0 9"},
        Halfway{"disks", "ExitLockUI", R"("unlockWith": ["part"])",
                "tap inventory part\ntap 900 800\ntap layers figure_btn_ 1 1\ntap within digit_disk_2 digit 9",
                "expect frame indicator 0"},
        Halfway{"phone", "RadioPhoneLockUI", R"("correctValue": "1,2,3,4,5,0")",
                "do item_unlock id:antenna_placed\ntap layer power_switch_btn\ntap layers number_button_ 1 12 3",
                "expect frame digit_1 2\nexpect frame digit_2 3\nexpect frame power_light 1"},
        Halfway{"safe", "SafeLockUI", R"("unlockWith": ["part"])", "tap inventory part\ntap 900 900",
                "expect frame waves 1", false},
        Halfway{"computer", "ComputerLockUI", "",
                "tap layer pass_text\ntype mirkol\ntap layer pass_enter_btn\ntap layer base_icon\n"
                "tap layer pass_text\ntype remember15012026\ntap layer pass_enter_btn",
                "tap layer base_icon\ntap layer request_enter_btn\nexpect text Nobody", false}),
    [](const auto& row) { return row.param.art; });

TEST_F(Locks, AWheelStepsOnceForADragOfMoreThanFiftyUnits) {
    open("wheels", "GreenBoxLockUI", R"("correctValue": "1,2,9,0")");
    const auto pull = [&](const char* wheel, double distance) {
        const Point from = touchPointOfLayer(wheel).value();
        drag(from, from + Point{0, distance});
    };
    // Below the threshold, so digit_1 must stay where it is. If it stepped, the lock could not
    // open at the end.
    pull("digit_1", 45);
    wait(1);
    // Step by step, so that no click ends unheard before the drag does.
    std::set<Ref<SoundChannel>> clicks;
    // Gathers the playing click sounds. The set counts a channel once however many frames it
    // lasts, and the references it holds keep a finished channel from being replaced by a new one
    // at the same address.
    const auto listen = [&] {
        for (const auto& channel : runtime().audio().channels())
            if (channel->address().ends_with("/jewelry_box_lock_switch.mp3"))
                clicks.insert(channel);
    };
    const Point from = touchPointOfLayer("digit_2").value();
    run(formatText("press {} {}", from.x, from.y));
    // Eight moves of 50 units go 400 units up, far past the threshold and off the wheel.
    for (int step = 1; step <= 8; ++step) {
        run(formatText("move {} {}", from.x, from.y - 50 * step));
        listen();
    }
    run("release");
    // Listens before each of three more frames, to catch a click that the release itself might
    // start.
    for (int frame = 0; frame < 3; ++frame, runFrames())
        listen();
    EXPECT_EQ(clicks.size(), 1u) << "one click for one drag, even one that leaves the wheel";
    // The code 1,2,9,0 follows from wheels that start at 1: the first stays, the second has gone
    // up to 2, the third rolls back two, past 0, to 9, and the fourth is still to be pulled down
    // to 0.
    run("roll wheel digit_3 -2\ntap layer enter_btn");
    EXPECT_FALSE(isOpening() || shows("open_lock"));
    pull("digit_4", 60);
    run("tap layer enter_btn");
    EXPECT_TRUE(isOpening() && shows("open_lock"));
}

TEST_F(Locks, DialsSnapToTheirStepsAndComeBackOnWholeDegrees) {
    open("dials", "RotationLockMiniGameUI", R"("correctValue": "180, -150, 15, 60")");
    // Each release lies off a step: -170 goes to -180, which reads as 180, -160 goes to -150 and
    // 21 goes to 15. The last dial is left at a valid but wrong angle, so the lock stays closed
    // over the restart.
    run("turn dial circle_2 -170\nturn dial circle_3 -160\nturn dial circle_4 21\nturn dial circle_5 -120");
    reopenAfterRestart();
    EXPECT_EQ(lock()->progressSnapshot(),
              parseJson(R"({"circle_2": 180, "circle_3": -150, "circle_4": 15, "circle_5": -120})"));
    run("turn dial circle_5 60");
    EXPECT_TRUE(isOpening());
}

using Dial = StageTest;

TEST_F(Dial, TurnsFromItsVeryCentreAndKeepsOutOfRefusedAngles) {
    // The art covers 300 to 700 on both axes, with its centre at (500,500).
    const auto art = make<Quad>(400, 400);
    art->setPivot(200, 200);
    art->setPosition(500, 500);
    // The first number is the right angle and the second the step. The function refuses turns to
    // 50 degrees or more.
    const auto dial = show<RotationCircle>("dial", art, 30, 30, 0, [](double degrees) { return degrees < 50; });

    // This point is inside the square art but about 269 units from its centre, beyond the radius
    // of 200.
    drag({690, 690}, {500, 690});
    EXPECT_EQ(dial->angle(), 0) << "the corners of the art are not the dial";
    // The drag starts where no direction is defined. It ends at about 31 degrees, which settles on
    // 30, the right angle.
    drag({500, 500}, {600, 560});
    EXPECT_TRUE(dial->isCorrectAngle());
    wait(0.3);
    // A quarter turn would take the dial from 30 to 120, which is refused, so it ends where it
    // was.
    drag({600, 500}, {500, 600});
    EXPECT_EQ(dial->angle(), 30);
}

TEST_F(Dial, RoundsHalfStepsUpAndReadsHalfATurnAsPositive) {
    // 165 is five and a half steps and goes up to 180; -165 goes up as well, to -150, not away
    // from zero. -179 settles on the half turn, which is reported as 180 and not -180.
    const struct {
        double releasedAt;
        int settles;
    } cases[] = {{165, 180}, {-165, -150}, {-179, 180}, {15.4, 30}, {-14.6, 0}};
    for (const auto [releasedAt, settles] : cases) {
        const auto art = make<Quad>(400, 400);
        art->setPivot(200, 200);
        art->setPosition(500, 500);
        const auto dial = show<RotationCircle>("dial", art, 0, 30);
        // Sets the rotation directly and lets a tap settle it, which gives exact inputs that a
        // drag could not.
        art->setRotation(toRadians(releasedAt));
        tap({500, 500});
        EXPECT_EQ(dial->angle(), settles) << releasedAt;
        // Clears the place, so the next tap at the same point reaches the next dial.
        dial->removeFromParent();
    }
}

TEST_F(Locks, ALevelMayGiveTheDialsOtherSteps) {
    // With steps of 10, a release at 22 settles on 20. Steps of 15 or 30 would give 15 or 30 and
    // leave the lock shut.
    open("dials", "RotationLockMiniGameUI", R"("correctValue": "20", "customData": {"roundToAngleList": [10]})");
    run("turn dial circle_2 22");
    EXPECT_TRUE(isOpening());
}

TEST_F(Locks, TheSequenceDialStartsAgainAfterAMissAndAfterReopening) {
    open("sequence", "PurpleRoomLockUI", R"("correctValue": "90,-60,30")");
    // The tap between the two turns does not turn the dial and must not count as an entry, since
    // the second light still comes on.
    run("turn dial circle_1 90\ntap layer circle_1\nturn dial circle_1 -60");
    EXPECT_TRUE(shows("answer_light_1") && !shows("answer_light_2"));
    // The third value should be 30, so this is a miss and the lights go out. The same angle then
    // counts as the first entry of a new try.
    run("turn dial circle_1 90");
    EXPECT_FALSE(shows("answer_light_0"));
    run("turn dial circle_1 90");
    EXPECT_TRUE(shows("answer_light_0"));

    reopenAfterRestart();
    // The dial comes back at its angle of 90, but the entries made so far do not, so the whole
    // sequence is needed again.
    EXPECT_FALSE(shows("answer_light_0"));
    EXPECT_NEAR(layersNamed("circle_1").front()->rotation(), toRadians(90), 1e-6);
    run("turn dial circle_1 90\nturn dial circle_1 -60\nturn dial circle_1 30");
    EXPECT_TRUE(isOpening());
}

TEST_F(Locks, ASequenceThatMayNotCompleteCanBeTurnedOn) {
    // The guard asks for a consumed item that the player never used, so the right value must not
    // open the lock, and a second turn must still be accepted.
    open("sequence", "PurpleRoomLockUI", R"("correctValue": "30", "completeGuards": [{"consumedItems": ["part"]}])");
    run("turn dial circle_1 30\nturn dial circle_1 30");
    EXPECT_FALSE(isOpening());
}

TEST_F(Locks, GearsOpenWhicheverWayUpThePictureIs) {
    install("gears", "BoxLockUI");
    // One round for each sixth of a full turn, all on a single installed lock.
    for (int sixths = 0; sixths < 6; ++sixths) {
        launch();
        // Turning another gear keeps the selection of gear 2; tapping a second gear ends it.
        run("tap layer gear_2\ntap layer rotate_btn_0");
        EXPECT_TRUE(shows("gear_selection_2"));
        run("tap layer gear_4");
        EXPECT_FALSE(shows("gear_selection_2") || isOpening());
        run(formatText("solve gears turned {}\nwait 3", sixths));
        EXPECT_TRUE(lock()->isCompleted()) << sixths;
        // Without this the lock would still be completed when the next round launches it.
        lock()->reset();
    }
}

TEST_F(Locks, EveryQuickTapOnATurnButtonTurnsItsGear) {
    open("gears", "BoxLockUI");
    const auto gear = layersNamed("gear_0").front();
    const double before = gear->rotation();
    run("tap layer rotate_btn_0\ntap layer rotate_btn_0\nwait 0.1\ntap layer rotate_btn_0");
    // Three taps make 180 degrees, or 60 each, even when the second comes before the first turn
    // has finished. The remainder drops whole turns, so the check does not depend on how the angle
    // is wound.
    EXPECT_NEAR(std::remainder(gear->rotation() - before - toRadians(180), 2 * M_PI), 0, 1e-6);
}

TEST_F(Locks, ResistorsKeepTheirVoltageAndTheirStrips) {
    open("resistors", "ResistorsLockUI");
    run("set layers strip_ 0 9 9 9\nexpect frame arrows_screen 0");
    // A new run with this seed would deal another voltage, so the text below must come from the
    // saved progress.
    options.seed = 99;
    reopenAfterRestart();
    run(formatText("expect text U={}V\nexpect frame strip_0 9", lock()->progressSnapshot()["voltage"]));
    run("solve resistors\nexpect frame arrows_screen 2");
    EXPECT_TRUE(isOpening());
}

TEST_F(Locks, AResistanceOnABoundIsWrong) {
    open("resistors", "ResistorsLockUI");
    // Fixes the voltage, as the resistances at the bounds depend on what was dealt.
    run(R"(do minigame_current_set_progress json:{"voltage"#30000})");
    // The two settings give 75100 and 74900, as the log confirms. The arrows show 3 for the first
    // and 1 for the second; a solved lock shows 2, so a value on the bound does not count as
    // inside.
    run("set layers strip_ 3 2 0 1 2 0 1\nset layers strip_ 0 7 5 3\nexpect frame arrows_screen 3");
    run("set layers strip_ 0 7 4 3 1 8 2 1 8 2\nexpect frame arrows_screen 1");
    EXPECT_THAT(logLines(), Contains("FULL RESISTANCE = 75100"));
    EXPECT_THAT(logLines(), Contains("FULL RESISTANCE = 74900"));
    EXPECT_FALSE(isOpening());
}

TEST_F(Locks, TheKeypadNeedsPowerAndTakesItsDigitsInAnyOrder) {
    open("keypad", "DoorLockUI", R"("correctValue": "0, 4,9")");
    EXPECT_FALSE(canTouch("digit_1"));
    // The power is a state of an item in the level, so the lock is left, the item changed and the
    // lock opened again.
    leave();
    run("do item_state_change itemId:electric_tube_working");
    launch();
    // Layers 1, 5 and 10 carry the digits 0, 4 and 9. The wrong try at the start must not spoil
    // what follows, repeated digits must not fill the code, and the star must not wipe it: one
    // more tap on layer 10 completes the set.
    run("tap layers digit_ 10 5 3 1 5 5 1\ntap layer starBtn");
    EXPECT_FALSE(isOpening() || shows("lockOpen"));
    run("tap layer digit_10");
    EXPECT_TRUE(isOpening() && shows("lockOpen"));
}

TEST_F(Locks, TheDisksWaitForTheMissingOneAndKeepTheirFrames) {
    open("disks", "ExitLockUI", R"("unlockWith": ["part"])");
    // One disk is still with the player, so three are drawn, and neither digits nor the indicator
    // appear until it is placed.
    EXPECT_EQ(layersNamed("disk").size(), 3);
    EXPECT_FALSE(shows("digit") || shows("indicator"));
    run(R"(tap inventory part
           tap 900 800
           tap layers figure_btn_ 1 1 1 2 3 3
           tap within digit_disk_1 disk
           tap within digit_disk_2 digit 9
           tap within digit_disk_3 digit 4
           tap within digit_disk_4 digit 9)");
    reopenAfterRestart();
    // The first list counts the taps on each figure button: three on 1, one on 2, two on 3 and
    // none on 4. The second holds the digit of each disk.
    EXPECT_EQ(lock()->progressSnapshot(), parseJson(R"({"digitDiskStates": [[3, 1, 2, 0], [1, 9, 4, 9]]})"));
    run("expect frame indicator 0\ntap layer figure_btn_4\nexpect frame indicator 1");
    EXPECT_TRUE(isOpening());
}

/// The squares to tap, by a breadth-first search of the cover table; empty when there is no way.
Texts shortestWayThroughTheBlocks() {
    using Stops = std::array<int, ColorLockUI::sliderCount>;
    constexpr int trackLength = ColorLockUI::squaresPerTrack;
    // Positions are marked when they are queued, not when they are taken out, so none is queued
    // twice and the first way to reach one is a shortest.
    std::set<Stops> seen{Stops{}};
    for (std::deque<std::pair<Stops, Texts>> queue(1); !queue.empty(); queue.pop_front()) {
        // These are references into the queue. They stay valid while new entries are added at the
        // back, which a deque guarantees and a vector would not, and the entry is removed after
        // the round.
        const auto& [stops, taps] = queue.front();
        // The goal is the last disc at the end of its track; where the others stand does not
        // matter.
        if (stops.back() == trackLength)
            return taps;
        // The squares barred by any disc at its present stop, numbered through all tracks: square
        // 0 of track 1 is number trackLength.
        std::set<int> barred;
        for (int slider = 0; slider < std::ssize(stops); ++slider) {
            for (const int square : ColorLockUI::squaresBarredBy(slider, stops[slider]))
                barred.insert(square);
        }
        for (int square = 0; square < std::ssize(stops) * trackLength; ++square) {
            const int slider = square / trackLength;
            const int number = square % trackLength;
            Stops next = stops;
            // Square n lies between stops n and n + 1. A tap on square 2 takes a disc from stop 2
            // to 3 or from 3 to 2; a disc at another stop stays, and the unchanged position is
            // then dropped as already seen.
            next[slider] = stops[slider] == number ? number + 1 : stops[slider] == number + 1 ? number : stops[slider];
            // The barred test must come first: otherwise a position would be marked as seen by a
            // move that is not allowed, and a proper way to it would be lost.
            if (!barred.contains(square) && seen.insert(next).second)
                queue.emplace_back(next, taps).second.push_back(formatText("{}{}", slider, number));
        }
    }
    return {};
}

TEST_F(Locks, TheSlidingBlocksCanBeSolvedButNotInFewerThanTwentyMovesAndABarredSquareSaysWhy) {
    Texts taps = shortestWayThroughTheBlocks();
    // The length is asserted before playing, since the taps are used below.
    ASSERT_EQ(taps.size(), 20);

    open("blocks", "ColorLockUI");
    run("expect frame block_square_40 3");
    EXPECT_FALSE(shows("block_square_03"));
    // The refused tap leaves disc 4 at stop 0, so the board is still in the starting position from
    // which the taps were worked out.
    run("tap layer block_square_40\nwait 0.5\nexpect text Held by the disc\nexpect frame slider_4 0");
    run("tap layers block_square_ " + join(taps, " "));
    EXPECT_TRUE(isOpening() && shows("open_lock"));
}

TEST_F(Locks, AFreeSquarePointsTheWayItsDiscWouldStepAndEachTapStepsItOnce) {
    open("blocks", "ColorLockUI");
    // The square leads disc 0 from stop 0 to 1 and back. Its frame shows the direction of the next
    // step, 0 for onward and 6 for back, and so changes with each tap.
    run(R"(expect frame block_square_00 0
           tap layer block_square_00
           wait 0.5
           expect frame slider_0 1
           expect frame block_square_00 6
           tap layer block_square_00
           wait 0.5
           expect frame slider_0 0
           expect frame block_square_00 0)");
}

TEST_F(Locks, EachSlidingDiscIsTiedByABandOfItsColourToTheSquaresThatItBarsUntilItMoves) {
    // Only the first disc gets a bright colour; the black bands of the others cannot pass for it.
    open("blocks", "ColorLockUI",
         R"("customData": {"tieColours": ["#00ffff", "#000000", "#000000", "#000000", "#000000"]})");
    // Disc 0 bars the first square of the second track from its first stop, and no longer from its second.
    const Point disc = *touchPointOfLayer("slider_0");
    const Point square = *touchPointOfLayer("block_square_10");
    // Samples the point halfway between disc and square, where the band has to run, and splits the
    // colour into red, green and blue.
    const auto between = [&] {
        const Color colour =
            pixelAt(static_cast<int>((disc.x + square.x) / 2), static_cast<int>((disc.y + square.y) / 2));
        return std::tuple{colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF};
    };
    const auto [red, green, blue] = between();
    // The band is cyan, so green and blue must both stand well above red. A margin is used because
    // the background may show through.
    EXPECT_GT(std::min(green, blue), red + 100);
    run("tap layer block_square_00\nwait 0.5\nexpect frame slider_0 1");
    // Compared with the colour seen before the move, as the background at this point is not known.
    EXPECT_NE(between(), std::tuple(red, green, blue));
}

TEST_F(Locks, ARingTurnedOnTheCabinetsLockIsTurnedOnTheCabinetInTheRoom) {
    startLevel("level_3");
    run("do location_goto_specific locationId:room\nwait 1\ntap layer rightBtn\nwait 1.5\ntap layer rightBtn\nwait "
        "1.5");
    // Gives NaN unless exactly one such ring is on show. NaN equals nothing, so a missing or
    // doubled ring fails the checks below.
    const auto ringInTheRoom = [&] {
        const auto rings = layersNamed("circle_2");
        return rings.size() == 1 ? rings.front()->rotation() : NaN;
    };
    EXPECT_DOUBLE_EQ(ringInTheRoom(), 0);
    // The ring is turned in the lock's own window; after leaving it the room must show the same
    // quarter turn.
    run("do minigame_init miniGameId:rotation_lock\nwait 1.5\nturn dial circle_2 90\ntap layer "
        "miniGameExitButton\nwait 1");
    EXPECT_NEAR(ringInTheRoom(), std::numbers::pi / 2, 1e-6);
}

TEST_F(Locks, ThePhoneNeedsItsAntennaAndAnswersAWrongNumberByClearingForANewTry) {
    open("phone", "RadioPhoneLockUI", R"("correctValue": "1,2,3,4,5,0")");
    EXPECT_FALSE(canTouch("number_button_1"));
    // Without the antenna the switch works but the keys do nothing, so neither a digit nor a
    // status line appears.
    run("tap layer power_switch_btn\nexpect frame antenna_light_off 1\ntap layer number_button_1");
    EXPECT_FALSE(shows("digit_0") || shows("line_1"));

    run("do item_unlock id:antenna_placed\ntap layers power_switch_ btn btn\ntap layers number_button_ 12 1 13");
    // The three entries made so far must come back in the new run.
    reopenAfterRestart();
    run("expect frame antenna_light_on 1\nexpect frame digit_1 2\nexpect frame digit_3 3");
    EXPECT_TRUE(shows("line_2") && !shows("line_3") && !shows("digit_2"));

    // Three more entries make six, the length of the code. The number is wrong, so the display
    // clears and returns to its first line.
    run("tap layers number_button_ 3 5 10\nexpect sound lock_code_wrong");
    EXPECT_FALSE(shows("digit_0") || shows("digit_5") || shows("line_2"));
    EXPECT_TRUE(shows("line_1"));
    // The clearing must have been stored too, or the old digits would come back here.
    reopenAfterRestart();
    EXPECT_FALSE(shows("digit_0"));

    run("tap layers number_button_ 1 12 3 14 10 5\nexpect frame digit_0 10");
    EXPECT_TRUE(isOpening());
}

TEST_F(Locks, TheSafeKeepsItsNumbersAndOpensWhenAllAreHeard) {
    open("safe", "SafeLockUI", R"("unlockWith": ["part"])");
    EXPECT_FALSE(shows("stethoscope"));
    run("tap inventory part\ntap 900 900\nexpect frame waves 1");
    // The numbers dealt at random on opening. The new run has another seed, so solving it depends
    // on these being restored.
    const Value dealt = lock()->progressSnapshot();
    options.seed = 99;
    reopenAfterRestart();

    run("solve safe");
    EXPECT_TRUE(isOpening());
    // The note of a found number shows the dial's stop times ten, so stop 7 reads as 70.
    for (const Value& number : dealt["correctAnswers"].list())
        EXPECT_THAT(visibleTexts(), Contains(formatText("{}0", number)));
    wait(3);
    // Solving must not change the stored deal, even once the opening has played out.
    EXPECT_EQ(lock()->progressSnapshot(), dealt);
}

class SafeDeals : public LockTest, public testing::WithParamInterface<uint64_t> {
protected:
    int frameOf(const std::string& name) const { return cast<QXMovie>(layersNamed(name).at(0))->frame(); }
};

// The note in the level tells the player: turn right to a number, then left until a bell (one of the three) or a dull
// knock (not); that answer may come with the very click that catches the number; then right to 0 and on.
TEST_P(SafeDeals, APlayerWhoFollowsTheNoteHearsTheThreeNumbersAndSometimesOnTheCatchingClick) {
    // Frames of the "waves" movie, counted on from 1: a cleared display, a knock for a wrong
    // number and a hit for a right one.
    enum { Reset = 1, Knock, Hit };
    options.seed = GetParam();
    open("safe", "SafeLockUI", R"("unlockWith": ["part"])");
    run("tap inventory part\ntap 900 900");
    const Value dealt = lock()->progressSnapshot();
    // The dial has one frame for each stop, so its frame is the number it points to.
    const int stops = cast<QXMovie>(layersNamed("circle_lock").at(0))->numFrames();

    std::set<int> bells;
    bool answeredOnTheCatch = false;
    // Tries the numbers upwards and ends as soon as the lock opens, so stops above the greatest
    // answer are not tried.
    for (int number = 0; number < stops && !isOpening(); ++number) {
        // Returns to 0 by turning right before each number but the first, when the dial already
        // stands there. The bound fails the test if the dial never gets round.
        for (int taps = 0; number > 0 && frameOf("circle_lock") != 0; ++taps) {
            ASSERT_LT(taps, stops);
            run("tap layer turn_right_btn");
        }
        EXPECT_EQ(frameOf("waves"), Reset);
        while (frameOf("circle_lock") != number)
            run("tap layer turn_right_btn");
        int clicks = 0;
        do {
            // Counts the click as it checks the bound, so a number that gets no answer within one
            // full round fails by name.
            ASSERT_LT(clicks++, stops) << "no answer for " << number;
            run("tap layer turn_left_btn");
        } while (frameOf("waves") != Knock && frameOf("waves") != Hit);
        // True if at least one number was answered by the first click to the left.
        answeredOnTheCatch |= clicks == 1;
        if (frameOf("waves") == Hit)
            bells.insert(number);
    }
    std::set<int> answers;
    for (const Value& answer : dealt["correctAnswers"].list())
        answers.insert(answer.toInt());
    // Equal sets mean that no wrong number rang and no right one was passed over.
    EXPECT_EQ(bells, answers);
    EXPECT_TRUE(isOpening());
    EXPECT_TRUE(answeredOnTheCatch);
}

// The test requires an answer on the catching click for each seed, so a seed added here must deal
// numbers that produce one.
INSTANTIATE_TEST_SUITE_P(Several, SafeDeals, testing::Values(1, 7, 99));

TEST_F(Locks, TheComputerOpensItsDocumentsToThePasswordOfTheDayAndRefusesOnALineOfItsOwn) {
    open("computer", "ComputerLockUI");
    // Selects the field before typing, since text goes to the field that was tapped last.
    const auto enter = [&](const std::string& text) {
        run("tap layer pass_text\ntype " + text + "\ntap layer pass_enter_btn");
    };
    enter("mirko");
    // The refusal stands on a line of its own, beside what was typed, until the next try.
    run("expect text Refused\nexpect text mirko\nexpect no text 15/01/2026\n"
        "tap layer pass_text\nexpect no text Refused\nexpect no text mirko");
    // Accepted in mixed case, so capitals do not matter for this word.
    enter("PenDuLow");
    // The screen gives the day's date, and the old note in the trash shows the pattern: a word
    // followed by day, month and year. Skipping 86400 seconds moves the clock on by one day.
    run(R"(expect text 15/01/2026
           tap layers trash_ icon folder_1
           expect text remember14021950
           tap layer content_close
           tap layer trash_close
           tap layer base_icon
           skip clock 86400)");
    // Yesterday's date by now, so it must be refused; the next try has the new date and, being in
    // capitals, again shows that case is ignored.
    enter("remember15012026");
    EXPECT_FALSE(isUnlocked("blood_boxes"));
    enter("REMEMBER16012026");
    EXPECT_TRUE(isUnlocked("blood_boxes"));

    reopenAfterRestart();
    // The patient's number starts with a Latin K in English and with the Cyrillic letter of the
    // same shape in Russian, and both must be found. Changing the language also empties the field,
    // so the number is typed again.
    run(R"(tap layer base_icon
           tap layer request_enter_btn
           expect text Nobody
           tap layer request_text_field
           type K815
           tap layer request_enter_btn
           expect text Patient found
           do locale_change
           expect text Ввод
           expect no text K815
           tap layer request_text_field
           type К815
           tap layer request_enter_btn
           expect text Пациент найден)");
}

} // namespace
} // namespace content
