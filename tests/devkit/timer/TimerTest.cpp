/*
 * Compares a repeating timer, clock text, line-separator detection and font fallback with literal
 * results. The timer cases share a fixture whose listeners append to one string, so the number,
 * kind and order of events are checked in a single comparison.
 */
#include "devkit/timer/Timer.h"
#include "devkit/utils/FontUtils.h"
#include "devkit/utils/PlatformUtils.h"
#include "devkit/utils/TimeFormatUtils.h"
#include "support/StageTest.h"

namespace {

using namespace devkit;
using namespace support;

class GameTimer : public StageTest {
protected:
    void start(double milliseconds, int repeatCount) {
        timer = make<Timer>(milliseconds, repeatCount);
        timer->addEventListener(TimerEvent::TIMER, Callback<Event&>::unowned([this] { heard += "tick "; }));
        timer->addEventListener(TimerEvent::TIMER_COMPLETE, Callback<Event&>::unowned([this] { heard += "complete"; }));
        timer->start();
    }

    Ref<Timer> timer;
    std::string heard;
};

TEST_F(GameTimer, TheLastTickOfARunIsItsCompletion) {
    start(1000, 3);
    // At 2.9 s two intervals of 1000 ms are over. The third ends at 3 s and is heard as
    // "complete", with no tick before it.
    wait(2.9);
    EXPECT_EQ(heard, "tick tick ");
    wait(5);
    EXPECT_EQ(heard, "tick tick complete");
    EXPECT_FALSE(timer->running());

    timer->reset();
    EXPECT_EQ(timer->currentCount(), 3) << "only a running timer is reset";
}

TEST_F(GameTimer, RestartingBeginsAWholeIntervalAndAListenerCanStopIt) {
    start(1000, 0);
    wait(0.7);
    timer->start();
    // The two waits make 1.4 s, more than one interval, so silence shows that the second start
    // threw away the first 0.7 s.
    wait(0.7);
    EXPECT_EQ(heard, "");

    timer->addEventListener(TimerEvent::TIMER, {timer.get(), &Timer::reset});
    wait(5);
    // One tick in five seconds of 1000 ms intervals: the listener's reset ended the run at the
    // first.
    EXPECT_EQ(heard, "tick ");
    EXPECT_EQ(timer->currentCount(), 0);
}

TEST_F(GameTimer, ABadDelayIsRefused) {
    start(1000, 0);
    EXPECT_THROW(timer->setDelay(-1), InvalidDelayError);
    EXPECT_THROW(make<Timer>(NaN), InvalidDelayError);
    EXPECT_EQ(timer->delay(), 1000);
}

TEST(ClockText, ShowsTheTimeWithinOneDay) {
    EXPECT_EQ(TimeFormatUtils::formatSeconds(3725), "01:02:05");
    // 90061 is 86400 + 3661, and the whole day is dropped. A negative time counts back from
    // midnight.
    EXPECT_EQ(TimeFormatUtils::formatSeconds(90061), "01:01:01");
    EXPECT_EQ(TimeFormatUtils::formatSeconds(-1), "23:59:59");
    // Without an hours field the minutes run past 59: 1439 * 60 + 59 = 86399.
    EXPECT_EQ(TimeFormatUtils::formatSeconds(86399, TimeFormatUtils::MMSS), "1439:59");
    EXPECT_EQ(TimeFormatUtils::formatSeconds(59, TimeFormatUtils::MMSS, " "), "00 59");
}

TEST(LineSeparator, IsJudgedByTheEndOfTheText) {
    EXPECT_EQ(PlatformUtils::getLineSeparator("a\r\nb\r\n"), "\r\n");
    EXPECT_EQ(PlatformUtils::getLineSeparator("a\nb\r"), "\r");
    // The text ends in no break at all, so the "\r\n" inside it does not count.
    EXPECT_EQ(PlatformUtils::getLineSeparator("a\r\nb"), "\n");
}

using EmbeddedFonts = StageTest;

TEST_F(EmbeddedFonts, AreRegisteredOnceAndGiveWayWhereTheyLackAGlyph) {
    FontUtils::setEmbeddedFontClassList({{"Reading", "OpenSans-Regular.ttf"}});
    EXPECT_EQ(errorOf([] { FontUtils::setEmbeddedFontClassList({}); }), "Can be defined once!");

    EXPECT_EQ(FontUtils::fontAbleToDraw("Reading", "Дверь"), "Reading");
    EXPECT_EQ(FontUtils::fontAbleToDraw("Reading", "扉"), "Arial");
    // A name that was not registered comes back unchanged, even for the glyph that sent "Reading"
    // to Arial.
    EXPECT_EQ(FontUtils::fontAbleToDraw("Unknown", "扉"), "Unknown");
}

} // namespace
