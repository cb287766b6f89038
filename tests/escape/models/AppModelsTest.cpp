/*
 * Tests the text table, the alias lines, the player's rating and the formats of coins and versions
 * by calling them directly, without starting a game. The language model is the only one here that
 * needs a factory, which hands it its table and the languages to leave out. The others are plain
 * calls, checked against tables of inputs and results that sit on and around the limits.
 */
#include "escape/commands/CommandAliases.h"
#include "escape/game/AppVersion.h"
#include "escape/models/locale/LocaleModel.h"
#include "escape/utils/CoinsFormatUtils.h"
#include "escape/utils/RatingUtils.h"
#include "framework/factory/AppFactory.h"
#include "support/Prelude.h"

namespace escape {
namespace {

using namespace support;

// The model receives both values by name from the factory. Portuguese is left out unless a test
// says otherwise; leaving out every language is an error.
Ref<LocaleModel> textsFrom(const std::string& csv, const List& excluded = {"pt"}) {
    registerEscapeClasses(ClassRegistry::instance());
    const auto factory = make<AppFactory>();
    factory->mapToValue<std::string>(csv, "csv").mapToValue<List>(excluded, "excluded");
    return factory->getInstance<LocaleModel>();
}

TEST(Texts, AreReadWhateverTheLineEndsAndTheColumnsLeftOut) {
    // Starts with a byte order mark, which must not spoil the first cell. Of the two "door" rows
    // the later one counts, a semicolon inside quotes does not split a cell, and <br> becomes a
    // line break. The last two rows lack cells: "short" falls back to English, "bare" to an empty
    // text.
    const std::string table = "\xEF\xBB\xBF"
                              R"("";"en";"pt";"ru"
"door";"Gate";"Portão";"Ворота"
"door";"Door; shut<br>tight";"Porta";"Дверь"
"short";"Only English"
"bare"
)";
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
        const auto texts = textsFrom(replaceAll(table, "\n", lineEnd));
        EXPECT_THAT(texts->localeCodes(), ElementsAre("en", "ru"));
        EXPECT_EQ(texts->get("door"), "Door; shut\ntight");

        texts->setCurrentLocaleCode("ru");
        EXPECT_EQ(texts->get("door"), "Дверь");
        EXPECT_EQ(texts->get("short"), "Only English");
        EXPECT_EQ(texts->get("bare"), "");
        EXPECT_EQ(texts->get("unknown"), "");
    }
    // A last row without a line end is not taken over.
    EXPECT_EQ(textsFrom(table + R"("last";"Unended")")->get("last"), "");
    EXPECT_THAT(errorOf([&] { textsFrom(table, {"en", "pt", "ru"}); }), HasSubstr("no locale"));
}

TEST(Texts, AFileThatIsNotATableIsRefused) {
    // A single damaged line is enough: the last text has a sound header and rows on either side of
    // it.
    for (const char* damaged : {"", "\n", "{\"door\": \"Door\"}\n", "\"\";\n\"door\";\"Door\"\n",
                                "\"\";\"en\"\n\"door\";\"Door\"\n\x89PNG\x1a\n\"end\";\"End\"\n"})
        EXPECT_THAT(errorOf([&] { textsFrom(damaged); }), HasSubstr("not a table")) << damaged;
}

TEST(Texts, GoRoundTheirLanguagesAndAnnounceOnlyRealChanges) {
    const auto texts = textsFrom("\"\";\"en\";\"ru\";\"pt\"\n");
    std::vector<std::string> announced;
    texts->addMessageListener(LocaleModelMessage::LOCALE_CHANGED,
                              MessageListener::unowned([&] { announced.push_back(texts->currentLocaleCode()); }));
    texts->switchLocale();
    texts->switchLocale();
    // Two switches have gone from en to ru and back. Of these three codes, en is already set and
    // pt is left out, so ru alone is announced.
    for (const char* code : {"en", "pt", "ru"})
        texts->setCurrentLocaleCode(code);
    EXPECT_THAT(announced, ElementsAre("ru", "en", "ru"));
}

TEST(AliasLines, AreAnAliasAndPairsOfTexts) {
    EXPECT_EQ(AliasLine::parse("view_goto_prev").data, Value());

    const auto line = AliasLine::parse("item_interact id:key a:b:c id:door gone:null bare");
    EXPECT_EQ(line.alias, "item_interact");
    // The later id wins, a:b:c keeps just b, the word null stays a text, and a word without a
    // colon gets a null value.
    EXPECT_EQ(line.data, Value(Record{{"id", "door"}, {"a", "b"}, {"gone", "null"}, {"bare", nullptr}}));
    EXPECT_EQ(AliasLine::parse("x id:null", AliasLine::NullWord::EmptyText).data["id"], Value(""));
    // Parsing accepts an unknown alias, as "x" above shows; looking up its command is what fails.
    EXPECT_THAT(errorOf([] { AliasLine::parse("abracadabra").commandClass(); }), HasSubstr("abracadabra"));
}

TEST(Rating, FollowsTheRatioOfThePlayersTimeToTheAverage) {
    // The limits belong to the better rating: 750 of 1000 still earns 5 stars and 750.01 earns 4.
    // With an average of 0 there is 1 star whatever the time, but a time of 0 still takes place
    // 25.
    const struct {
        double time, average;
        int stars, place;
    } runs[] = {{100, 1000, 5, 25},    {150, 1000, 5, 30},     {303, 1000, 5, 40},    {600, 980, 5, 130},
                {750, 1000, 5, 325},   {750.01, 1000, 4, 325}, {899.9, 1000, 4, 960}, {900, 1000, 4, 1000},
                {1500, 1000, 3, 1000}, {2000, 1000, 2, 1000},  {2001, 1000, 1, 1000}, {5, 0, 1, 1000},
                {0, 0, 1, 25}};
    for (const auto& run : runs) {
        EXPECT_EQ(RatingUtils::getUserLevelStars(run.time, run.average), run.stars) << run.time;
        // The two functions take time and average in opposite order.
        EXPECT_EQ(RatingUtils::getUserLevelPlace(run.average, run.time), run.place) << run.time;
    }
    EXPECT_EQ(CoinsFormatUtils::formatCoins(999'999), "999999");
    EXPECT_EQ(CoinsFormatUtils::formatCoins(1'000'000), "∞");
}

TEST(AppVersions, AreCutAndPaddedAsTheServerAndTheStoreExpect) {
    // Versions are cut to six characters, then the parts after the first are padded to three
    // digits: 1.2.345 becomes 1.2.34 and gives 1 002 034, while 10.20.3 loses its last digit and
    // ends in 000. The short form keeps three characters, so 1.10.3 gives 1.1.
    for (const auto& [version, longForm] : {std::pair{"1.2.5", "1002005"},
                                            {"2.0.14", "2000014"},
                                            {"1.0", "1000"},
                                            {"1.2.345", "1002034"},
                                            {"10.20.3", "10020000"}})
        EXPECT_EQ(AppVersion{version}.getLongVersion(), longForm);
    EXPECT_EQ(AppVersion{"1.10.3"}.getShortVersion(), "1.1");
}

} // namespace
} // namespace escape
