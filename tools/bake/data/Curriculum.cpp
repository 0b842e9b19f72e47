/*
 * Reads the tables of letters and words, refuses rows that break the curriculum's rules, and
 * renders the letters as JSON. ReadCurriculum loads the letters first, because each word is then
 * checked against them. The first broken rule ends the reading with a ContentError that carries
 * the table's path and the offending name.
 */
#include "data/Curriculum.h"

#include <nlohmann/json.hpp>

#include "engine/core/Name.h"

namespace bake {
namespace {

/// What a row of the statistics screen holds.
constexpr int mostBlocksPerLetter = 8;

bool hasLetter(const std::vector<Letter>& letters, const std::string& name) {
    return std::ranges::count(letters, name, &Letter::name) > 0;
}

// The search for each form starts just after the previous match, so one pass refuses unknown
// names, wrong order and repeats alike. "initial,final" passes, while "final,initial" runs off the
// end at "initial".
bool areFormsInOrder(const std::vector<std::string>& forms) {
    auto next = formNames.begin();
    for (const std::string& form : forms) {
        next = std::find(next, formNames.end(), form);
        if (next == formNames.end()) return false;
        ++next;
    }
    return true;
}

}  // namespace

bool Letter::IsTaught(int atLevel, int stage) const {
    // Stages 1 to 4 read formNames[0] to formNames[3]. The test for stage 5 must come first, as it
    // keeps index 4 from being read.
    return level == atLevel && (stage == lastStage || std::ranges::count(forms, formNames[stage - 1]) > 0);
}

std::vector<Letter> ReadLetters(const Path& lettersTable) {
    std::vector<Letter> letters;
    for (const auto& row : ReadTable(lettersTable, 5)) {
        // Text that is no number becomes level 0, which the check of the level refuses.
        Letter letter{.name = row[0], .level = std::atoi(row[2].c_str()), .forms = Split(row[3], ',')};
        const auto require = [&](bool condition, const char* problem) {
            if (!condition) throw ContentError(lettersTable, letter.name + problem);
        };
        require(!hasLetter(letters, letter.name), " is listed twice");
        require(letter.level >= 1 && letter.level <= levelCount, " has an unknown level");
        require(areFormsInOrder(letter.forms), " has forms that are unknown or out of order");
        // Relies on the order check before it: an isolated form can then stand nowhere but at the
        // front.
        require(letter.forms.front() == formNames.front(), " has no isolated form");
        letters.push_back(std::move(letter));
    }
    if (!hasLetter(letters, "alif")) throw ContentError(lettersTable, "lacks alif, the first letter offered");
    return letters;
}

Curriculum ReadCurriculum(const Path& lettersTable, const Path& wordsTable) {
    Curriculum curriculum{.letters = ReadLetters(lettersTable)};
    std::map<std::string, int> blocksOfLetter;
    for (const auto& row : ReadTable(wordsTable, 3)) {
        const std::string& type = row[0];
        const std::string& letter = row[1];
        const auto require = [&](bool condition, const std::string& problem) {
            if (!condition) throw ContentError(wordsTable, type + problem);
        };
        require(type.size() <= qalam::Name::maxLength, " is too long a name");
        // emplace keeps the existing entry and reports false, which exposes the repeat.
        require(curriculum.letterOfType.emplace(type, letter).second, " is listed twice");
        require(hasLetter(curriculum.letters, letter), " has the unknown letter " + letter);
        // Counts while reading, so a letter's ninth word is the one reported.
        require(++blocksOfLetter[letter] <= mostBlocksPerLetter, " is one block too many for " + letter);
    }
    return curriculum;
}

nlohmann::json BakeAlphabet(const std::vector<Letter>& letters) {
    auto alphabet = nlohmann::json::array();
    for (const Letter& letter : letters) {
        alphabet.push_back(
            {{"name", letter.name}, {"rank", letter.level}, {"variations", letter.forms}, {"sound", letter.name}});
    }
    return alphabet;
}

}  // namespace bake
