/*
 * Builds, restores and updates the record of one letter form. Fresh sets what identifies the form
 * from the alphabet, Restore then lays the saved counts, strokes and help over it, and strokes and
 * completed traces change those from there on.
 */
#include "userdata/LetterProgress.h"

#include <nlohmann/json.hpp>

namespace qalam {
namespace {

constexpr int strokesRemembered = 10;
// Far enough below the limit of an int that the addition in Succeed cannot overflow.
constexpr int highestCount = 1'000'000'000;

}  // namespace

LetterProgress LetterProgress::Fresh(const AlphabetEntry& letter, Name form) {
    return {.name = letter.name,
            .variation = form,
            .variationLevel = static_cast<int>(std::ranges::find(formNames, form) - formNames.begin()) + 1,
            .level = levelNames[letter.rank - 1],
            .sound = letter.sound};
}

// Each value is read by itself, so a damaged one falls back to its default without costing the
// others. The name, form, level and sound are not read back.
void LetterProgress::Restore(const Json& saved) {
    succeeded = ReadWhole(Member(saved, "succeeded"), 0, highestCount).value_or(0);
    failed = ReadWhole(Member(saved, "failed"), 0, highestCount).value_or(0);
    helpLevel = ReadWhole(Member(saved, "helpLevel"), mostHelp, noHelp).value_or(mostHelp);
    lastStrokes.clear();
    for (const Json& stroke : Elements(Member(saved, "lastStrokes"))) {
        if (const auto accepted = ReadBool(stroke)) lastStrokes.push_back(*accepted);
    }
}

Json LetterProgress::ToJson() const {
    return {{"name", name.Text()},
            {"variation", variation.Text()},
            {"variationLevel", variationLevel},
            {"level", level.Text()},
            {"sound", sound},
            {"succeeded", succeeded},
            {"failed", failed},
            {"lastStrokes", lastStrokes},
            {"helpLevel", helpLevel}};
}

void LetterProgress::RejectStroke() {
    lastStrokes.push_back(false);
    // A lower number means more help: 3 becomes 2, and 1 stays 1.
    helpLevel = std::max(mostHelp, helpLevel - 1);
}

void LetterProgress::Succeed() {
    succeeded = std::min(highestCount, succeeded + 1);
    // Trimming waits for a completed trace; of 13 strokes the oldest 3 go.
    if (std::ssize(lastStrokes) > strokesRemembered) {
        lastStrokes.erase(lastStrokes.begin(), lastStrokes.end() - strokesRemembered);
    }
    helpLevel = std::min(noHelp, helpLevel + 1);
}

}  // namespace qalam
