/*
 * Checks that a line is split into runs of one direction, listed from left to right as they appear
 * on the screen: a mainly Arabic line lists its last word first.
 */
#include "engine/text/Bidi.h"

#include <gtest/gtest.h>

namespace qalam {
namespace {

constexpr auto latin = Direction::leftToRight;
constexpr auto arabic = Direction::rightToLeft;

TEST(Bidi, AMixedLineIsOrderedByTheLanguageThatMostOfItIsIn) {
    const std::pair<std::string_view, std::vector<TextRun>> cases[] = {
        {"Qalam يعلّم 28 حرفا.", {{" حرفا.", arabic}, {"28", latin}, {" يعلّم ", arabic}, {"Qalam", latin}}},
        {"Trace قلم twice!", {{"Trace ", latin}, {"قلم", arabic}, {" twice!", latin}}},
        {"", {}},
    };
    for (const auto& [line, runs] : cases) EXPECT_EQ(VisualRuns(line, MainDirection(line)), runs) << line;
}

}  // namespace
}  // namespace qalam
