#pragma once

#include <array>
#include <map>
#include <nlohmann/json_fwd.hpp>

#include "common/Files.h"

namespace bake {

inline constexpr int levelCount = 4;

/// Stages 1 to 4 teach one of these forms each, and the last stage mixes them.
inline constexpr std::array<std::string_view, 4> formNames{"isolated", "initial", "medial", "final"};
inline constexpr int lastStage = 5;

/// A row of the table of letters.
struct Letter {
    std::string name;
    int level = 1;
    std::vector<std::string> forms;

    bool IsTaught(int atLevel, int stage) const;
};

/// The letters, and the block types that each of them earns.
struct Curriculum {
    std::vector<Letter> letters;
    std::map<std::string, std::string> letterOfType;
};

std::vector<Letter> ReadLetters(const Path& lettersTable);
Curriculum ReadCurriculum(const Path& lettersTable, const Path& wordsTable);

/// The content of "data/alphabet.json".
nlohmann::json BakeAlphabet(const std::vector<Letter>& letters);

}  // namespace bake
