/*
 * Drives tweens, delayed calls and a real-time timer by simulated time and checks what they have
 * done at exact moments. Most tests share a quad to animate and a callback that counts its calls.
 * The cases centre on changes made while the clock is advancing: restarting, cancelling and
 * throwing from within a callback.
 */
#include "platform/clock/RealTimer.h"
#include "platform/clock/Tween.h"
#include "platform/display/Shape.h"
#include "support/StageTest.h"

namespace {

using namespace platform;
using namespace support;

class Clocks : public StageTest {
protected:
    FrameClock& clock() { return runtime().frameClock(); }

    Ref<Quad> door = show<Quad>(10, 10);
    int calls = 0;
    Callback<> count{door.get(), [this] { ++calls; }};
};

TEST_F(Clocks, TweensFollowTheirEasingAndEndExactly) {
    // Positions after a quarter of the way to 100. EaseIn is cubic, 0.25³ = 0.015625, and EaseOut
    // its mirror, 1 - 0.75³ = 0.578125. The Back curve first swings below its start, hence the
    // negative value.
    const std::pair<Easing, double> atAQuarter[]{
        {Easing::Linear, 25}, {Easing::EaseIn, 1.5625}, {Easing::EaseOut, 57.8125}, {Easing::EaseInOutBack, -4.384875}};
    for (const auto& [easing, x] : atAQuarter) {
        door->setX(0);
        make<Tween>(door, 1, easing)->moveTo(100, 0).onComplete(count).start();
        wait(0.25);
        EXPECT_NEAR(door->x(), x, 1e-6);
        wait(0.75);
        // Compared exactly: the tween has to land on its target, with no rounding left over.
        EXPECT_EQ(door->x(), 100);
    }
    EXPECT_EQ(calls, 4);
}

TEST_F(Clocks, ADelayedTweenStartsFromWhereTheObjectIsByThenAndTurnsTheShorterWay) {
    make<Tween>(door, 1)->rotateTo(toRadians(-170)).setDelay(0.5).start();
    wait(0.25);
    door->setRotation(toRadians(150));
    wait(0.5);
    // 0.75 s have passed, 0.5 of them as delay, so a quarter of the turn is done. From 150 to -170
    // degrees the shorter way is +40, which gives 160; the longer way, -320, would give 70.
    EXPECT_NEAR(toDegrees(door->rotation()), 160, 1e-6);
}

TEST_F(Clocks, AResetTweenNeverCompletesItsEarlierRunAndMayBeRestartedFromItsCallback) {
    const auto tween = make<Tween>(door, 1);
    tween->fadeTo(0).onComplete(count).start();
    wait(0.5);
    const Callback<> fadeOut{door.get(), [&] { tween->reset(door, 0.5).fadeTo(0).start(); }};
    // The reset drops the first run's completion callback, so `calls` stays 0. The new run ends by
    // calling fadeOut, which resets and starts the same tween while the clock is still handling
    // it.
    tween->reset(door, 0.5).fadeTo(1).onComplete(fadeOut).start();

    wait(0.5);
    EXPECT_EQ(door->alpha(), 1) << "what rejoins first advances in the next frame";
    wait(0.5);
    EXPECT_EQ(door->alpha(), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tween->isOnClock());
}

TEST_F(Clocks, ACallWithoutDelayThatRearmsItselfRunsOnceAFrame) {
    Ref<DelayedCall> call;
    Callback<> again;
    // The call is due again at once. If it were advanced again in the frame that re-added it, that
    // frame would not end.
    again = {door.get(), [&] {
                 ++calls;
                 call->reset(again, 0);
                 clock().add(call);
             }};
    call = clock().delayCall(again, 0);
    runFrames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(Clocks, ACallThatThrowsOrCancelsAnotherLeavesTheRestOfTheFrameAlone) {
    // Captured by reference, since the call it stands for is created after the callback that
    // cancels it.
    Ref<DelayedCall> cancelled;
    clock().delayCall({door.get(),
                       [&] {
                           clock().remove(cancelled);
                           throw Error("stuck");
                       }},
                      1);
    cancelled = clock().delayCall(count, 1);
    // All three calls fall due in the same frame. The first removes the second and throws, and
    // this third one still has to run, so the count is 1.
    clock().delayCall(count, 1);

    wait(2);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("stuck"));
}

TEST_F(Clocks, RealTimeGoesOnWhileTheStageIsStopped) {
    const double startTime = runtime().environment().wallTime();
    const auto frameCall = clock().delayCall(nullptr, 1);
    // A tick each 25 ms, 100 at most: 2000 / 25 = 80 after two seconds, and the limit is reached
    // at 2.5 s, before the next check.
    const auto timer = make<RealTimer>(25, 100, count);
    timer->start();
    stage().stop();

    wait(2);
    EXPECT_EQ(calls, 80) << "ticks that fall between frames must not drift";
    wait(1);
    EXPECT_EQ(calls, 100);
    EXPECT_FALSE(timer->running());
    // A second's delay is still open after three, because a stopped stage holds the frame clock.
    EXPECT_FALSE(frameCall->isComplete());
    EXPECT_EQ(runtime().environment().wallTime() - startTime, 3000);
}

TEST_F(Clocks, ARunOffScreenRepeatsItsChanceAndItsDate) {
    const auto draw = [] {
        std::vector<int> numbers(200);
        ranges::generate(numbers, [] { return runtime().environment().randomBelow(6); });
        return numbers;
    };
    const auto first = draw();
    EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(0, 1, 2, 3, 4, 5));
    restart();
    // A restart begins the same sequence of numbers anew, so equal draws give equal results.
    EXPECT_EQ(draw(), first);

    // The shift is in seconds, 17 whole days, and carries the date over the end of a month.
    runtime().environment().shiftWallTime(17 * 24 * 3600);
    const auto [year, month, day] = runtime().environment().localDate();
    EXPECT_EQ(std::tuple(year, month, day), std::tuple(2026, 2, 1));
}

} // namespace
