#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qalam {

enum class Direction { leftToRight, rightToLeft };

/// A stretch of UTF-8 text, in reading order, that runs one way.
struct TextRun {
    std::string text;
    Direction direction = Direction::leftToRight;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// The way that most of the letters run, so that an Arabic sentence may open with a Latin name.
Direction MainDirection(std::string_view paragraph);

/// Cuts one line of a paragraph where its direction changes, and lists the pieces from left to right.
std::vector<TextRun> VisualRuns(std::string_view line, Direction paragraph);

}  // namespace qalam
