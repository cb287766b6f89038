/*
 * Pins the edge cases of three independent helpers: reading a number from text, range algorithms
 * with a projection, and stop requests with their callbacks. The expected values settle what
 * happens with malformed input, with equal keys and with callbacks registered too early or too
 * late.
 */
#include "base/Chars.h"
#include "base/Stop.h"

#include <set>

#include "support/Prelude.h"

namespace base {
namespace {

TEST(Chars, ReadsOnlyAPlainNumberThatFillsTheText) {
    // The number must take up the whole text, so spaces and units are refused, as is a leading
    // plus although a minus is accepted. An exponent too large for a double gives no value, not
    // infinity.
    const std::pair<std::string_view, std::optional<double>> cases[]{
        {"12", 12},
        {"-1.5", -1.5},
        {".5", 0.5},
        {"2.", 2},
        {"2e3", 2000},
        {"1E-2", 0.01},
        {"0.1", 0.1},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"12px", std::nullopt},
        {"1e", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(numberFromChars(text), number) << text;
}

// Ranks repeat while names do not, so the name shows which of two equal elements an algorithm
// chose.
struct Tie {
    int rank;
    char name;
};

TEST(Ranges, TiesGoAsTheStandardSays) {
    const std::vector<Tie> ties{{1, 'a'}, {2, 'b'}, {1, 'c'}, {2, 'd'}};
    // Among equals max and min give the first element, but minmax gives the first least and the
    // last greatest: 'd' below, not 'b'.
    EXPECT_EQ(ranges::max(ties, {}, &Tie::rank).name, 'b');
    EXPECT_EQ(ranges::min(ties, {}, &Tie::rank).name, 'a');
    const auto [least, greatest] = ranges::minmax(ties, {}, &Tie::rank);
    EXPECT_EQ(std::string({least.name, greatest.name}), "ad");

    std::vector<Tie> sorted = ties;
    // Stability keeps a before c and b before d. The binary searches below depend on this order.
    ranges::stable_sort(sorted, {}, &Tie::rank);
    const auto names = [](const std::vector<Tie>& list) {
        std::string text;
        ranges::transform(list, std::back_inserter(text), &Tie::name);
        return text;
    };
    EXPECT_EQ(names(sorted), "acbd");
    const auto twos = ranges::equal_range(sorted, 2, {}, &Tie::rank);
    EXPECT_EQ(twos.size(), 2u);
    EXPECT_EQ(twos[1].name, 'd');
    // The ranks are now 1,1,2,2, so the first one not below 2 and the first one above 1 are both
    // at index 2.
    EXPECT_EQ(ranges::lower_bound(sorted, 2, {}, &Tie::rank) - sorted.begin(), 2);
    EXPECT_EQ(ranges::upper_bound(sorted, 1, {}, &Tie::rank) - sorted.begin(), 2);
    EXPECT_EQ(ranges::find(sorted, 'c', &Tie::name) - sorted.begin(), 1);
    EXPECT_EQ(ranges::count(ties, 2, &Tie::rank), 2);
}

TEST(Stop, CallbacksRunOnceWhenAskedAndNotAfterTheyAreGone) {
    StopSource source;
    // A multiset would show a callback that ran twice. It also sorts the names, so the order in
    // which callbacks run is not tested.
    std::multiset<std::string> heard;
    const StopToken token = source.get_token();
    {
        // Leaves its scope before the stop is requested, which takes it off the list; its name
        // must never be heard.
        const StopCallback gone(token, [&] { heard.insert("gone"); });
    }
    const StopCallback first(token, [&] { heard.insert("first"); });
    const StopCallback second(token, [&] { heard.insert("second"); });
    EXPECT_FALSE(token.stop_requested());
    EXPECT_TRUE(source.request_stop());
    // The first request wins; a repeated one reports false and runs nothing again.
    EXPECT_FALSE(source.request_stop());
    EXPECT_TRUE(token.stop_requested());
    // Registered after the stop, so it runs at once, inside its own constructor.
    const StopCallback late(token, [&] { heard.insert("late"); });
    EXPECT_THAT(heard, testing::ElementsAre("first", "late", "second"));

    // A source made without state can never be stopped, and neither can its tokens.
    const StopSource none(noStopState);
    EXPECT_FALSE(none.stop_possible());
    EXPECT_FALSE(none.get_token().stop_possible());
}

} // namespace
} // namespace base
