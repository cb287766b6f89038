/*
 * Fixes the conversion, equality and JSON rules of Value, the loosely typed data that levels are
 * read into. The tables and literals show where a value converts, where it falls back to a default
 * and where text is refused. The last test concerns the log's optional caller names instead.
 */
#include "support/Prelude.h"

namespace base {
namespace {

using namespace support;

LARKMONT_ENUM(Door, OPEN, SHUT);
// Shares the name OPEN with the enum above, so the equality test can show that the type counts as
// well as the name.
LARKMONT_ENUM(Drawer, OPEN);

TEST(Value, ConvertsAsLevelDataExpects) {
    struct Case {
        Value value;
        bool truthy;
        int whole;
        std::string text;
    };
    // Whole numbers are cut towards zero, so -2.9 gives -2, and are held at the largest int when
    // too big. Text converts only if it is a number apart from outer spaces: " 12 " gives 12,
    // "12px" gives 0. An empty list is truthy although its text is empty.
    for (const auto& [value, truthy, whole, text] : std::vector<Case>{
             {nullptr, false, 0, "null"},
             {true, true, 1, "true"},
             {0, false, 0, "0"},
             {-2.9, true, -2, "-2.9"},
             {1734567890123.0, true, 2147483647, "1734567890123"},
             {NaN, false, 0, "NaN"},
             {"", false, 0, ""},
             {" 12 ", true, 12, " 12 "},
             {"12px", true, 0, "12px"},
             {"false", true, 0, "false"},
             {List{}, true, 0, ""},
             {List{1, "a"}, true, 0, "1,a"},
             {Door::SHUT, true, 0, "SHUT"},
         }) {
        EXPECT_EQ(value.truthy(), truthy) << text;
        EXPECT_EQ(value.toInt(), whole) << text;
        EXPECT_EQ(value.toText(), text);
    }
}

TEST(Value, AbsentKeysReadAsTheirDefaults) {
    const Value json = parseJson(R"({"enabled": null, "id": 7})");
    // A key that is present but null takes the default as well.
    EXPECT_TRUE(json["enabled"].boolOr(true));
    EXPECT_EQ(json["id"].optionalText(), "7");
    EXPECT_EQ(json["name"].optionalText(), std::nullopt);
    // Steps through absent keys and entries do not throw; the missing value is carried along and
    // ends as NaN.
    EXPECT_TRUE(std::isnan(json["no"]["such"].at(3).toNumber()));
}

TEST(Value, EqualityIsStrictUnlessAskedToBeLoose) {
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_TRUE(Value(1).looselyEquals("1"));
    EXPECT_TRUE(Value(true).looselyEquals(1));
    // Two texts are compared as texts even loosely, so no number is read from "01". Null does not
    // loosely equal 0 either.
    EXPECT_FALSE(Value("01").looselyEquals("1"));
    EXPECT_FALSE(Value().looselyEquals(0));
    EXPECT_NE(Value(Door::OPEN), Value(Drawer::OPEN));
    EXPECT_EQ(parseJson(R"({"a": [1], "b": 2})"), parseJson(R"({"b": 2, "a": [1]})"));
}

TEST(Json, KeepsKeyOrderAndWritesWholeNumbersPlainly) {
    const std::string text = R"({"z":1,"a":[0.5,"Ключ\n",true,null],"time":1734567890123,"m":{}})";
    EXPECT_EQ(toJson(parseJson(text)), text);
    // A repeated key keeps its first place but takes its last value.
    EXPECT_EQ(toJson(parseJson(R"({"a":1,"b":2,"a":3.0})")), R"({"a":3,"b":2})");
    EXPECT_EQ(toJson(List{NaN, 1.0}), "[null,1]");
}

TEST(Json, RefusesBadTextWithItsPosition) {
    // Lines and columns count from 1: the stray brace is the seventh character of the second line.
    EXPECT_THAT(errorOf([] { parseJson("{\n \"a\": }"); }), HasSubstr("line 2, column 7"));
    EXPECT_THAT(errorOf([] { parseJson(""); }), HasSubstr("Invalid JSON"));
    // The depth limit refuses such input with an error before the nesting can exhaust the stack.
    // Exactly 256 levels still pass, as the next check shows.
    EXPECT_THAT(errorOf([] { parseJson(std::string(100000, '[')); }), HasSubstr("deeper than 256"));
    EXPECT_TRUE(parseJson(std::string(256, '[') + std::string(256, ']')).isList());
}

TEST(Log, NamesTheCallersClassUnderADebugger) {
    if (!callSitesNameFunctions)
        GTEST_SKIP() << "this compiler gives no caller's name";
    const CapturedLog captured;
    Log::setNamesCallers(true);
    log("a", 1);
    // The switch is global, so it is turned back before the check; otherwise later tests would log
    // with a prefix.
    Log::setNamesCallers(false);
    EXPECT_THAT(captured.lines, ElementsAre(testing::MatchesRegex(R"(\[base::.*Debugger_Test\]: a,1)")));
}

} // namespace
} // namespace base
