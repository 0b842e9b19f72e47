/*
 * Checks that unusable JSON is refused quietly: bad text parses to null, and readers return an
 * empty result instead of converting or throwing. Callers can therefore chain lookups and test
 * only the last result.
 */
#include "engine/system/Json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace qalam {
namespace {

TEST(JsonTest, InvalidTextIsNull) {
    for (const char* text : {"", "{\"a\": 1", "[1] 2", "[NaN]", "[1e999]", "\"\xff\""}) {
        EXPECT_TRUE(IsNull(ParseJson(text))) << text;
    }
}

TEST(JsonTest, DeepNestingCostsOnlyThatValue) {
    const std::string abyss = std::string(200'000, '[') + std::string(200'000, ']');
    const Json parsed = ParseJson(R"({"abyss": )" + abyss + R"(, "day": 3})");
    EXPECT_EQ(ReadWhole(Member(parsed, "day")), 3);
    // The short encoding shows that the deep value was dropped, while its neighbour "day"
    // survived.
    EXPECT_LT(EncodeJson(parsed).size(), 100U);
}

TEST(JsonTest, ReadersRefuseWrongTypesAndRanges) {
    // 4294967298 is 2 to the 32nd plus 2, so cutting it to 32 bits would give an acceptable 2.
    for (const char* text : {"0", "5", "2.5", "4294967298", "1e300", "\"2\"", "true", "[2]", "null"}) {
        EXPECT_EQ(ReadWhole(ParseJson(text), 1, 4), std::nullopt) << text;
    }
    EXPECT_EQ(ReadWhole(ParseJson("4.0"), 1, 4), 4);
    EXPECT_EQ(ReadNumber(ParseJson("1e300")), std::nullopt);
    EXPECT_EQ(ReadNumber(Json(std::nan(""))), std::nullopt);
    EXPECT_EQ(ReadBool(ParseJson("1")), std::nullopt);
    // One character too many gives an empty name, not a shortened one.
    EXPECT_TRUE(ReadName(Json(std::string(Name::maxLength + 1, 'a'))).Empty());
    EXPECT_TRUE(IsNull(Member(Member(ParseJson("[1]"), "a"), "b")));
    EXPECT_TRUE(Elements(ParseJson(R"({"a": 1})")).empty());
}

}  // namespace
}  // namespace qalam
