/*
 * Validates small records against a list of two allowed keys and compares the error texts.
 */
#include "escape/validators/JSONValidator.h"

using namespace escape;
using namespace support;

TEST(JSONValidator, NamesTheFirstKeyThatIsNotAllowed) {
    const auto errorFor = [](const char* text) {
        return errorOf([&] { JSONValidator::validate(parseJson(text), {"id", "price"}); });
    };
    EXPECT_EQ(errorFor(R"({"price": 1})"), "no error");
    // prise stands before cost, so the order in the record decides, not the alphabet.
    EXPECT_EQ(errorFor(R"({"id": 1, "prise": 1, "cost": 2})"), "Invalid json property: prise");
    EXPECT_EQ(errorFor("null"), "JSON is null!");
}
