/*
 * Keeps one progress record per letter form and one stage per level, and draws the next form to
 * practise from them. Loading takes the letters first and the stages second, because a lost stage
 * is worked out again from the letters mastered. A success runs through advance, which raises the
 * stage of the letter's level and may open the next level. Both the draw and advance ask taught
 * which forms a stage covers.
 */
#include "userdata/LetterData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "libs/utils.h"
#include "userdata/PlayerFiles.h"

namespace qalam {
namespace {

/// A level that reaches this stage opens the next one.
constexpr LevelStage openingStage = 2;

// The weight is 100 with no success, 25 with one and about 14 with two. It never reaches zero, so
// a mastered form can still come up.
double letterWeight(const LetterProgress* letter) {
    return 100 / (3.0 * letter->succeeded + 1);
}

bool mastered(const LetterProgress* letter) {
    return letter->succeeded >= LetterData::successTreshold;
}

}  // namespace

LetterData::LetterData(PlayerFolder& folder, const Alphabet& alphabet) {
    loadLetters(folder, alphabet);
    loadStages(folder);
}

void LetterData::AddTo(PlayerFolder::Files& save) const {
    Json letters = Json::object();
    for (const LetterProgress& letter : letterData)
        letters[letter.name.Text()][letter.variation.Text()] = letter.ToJson();
    Json stages = Json::object();
    for (int level = 1; level <= levelCount; ++level) stages[levelNames[level - 1].Text()] = stageOf(level);
    save.emplace_back(playerFiles::letters, std::move(letters));
    save.emplace_back(playerFiles::levels, std::move(stages));
}

LetterProgress* LetterData::GetLetter(Name name, Name variation) {
    for (LetterProgress& letter : letterData) {
        if (letter.name == name && letter.variation == variation) return &letter;
    }
    return nullptr;
}

// The count is also the number of the highest open level, because openUpTo leaves no locked level
// below an open one.
int LetterData::GetMaxLevel() const {
    return levelCount - static_cast<int>(std::ranges::count(levelData, lockedStage));
}

void LetterData::SetActiveLevel(int level) {
    currentLevel = std::clamp(level, 1, levelCount);
}

void LetterData::SucceededLetter(LetterProgress& letter) {
    letter.Succeed();
    advance(static_cast<int>(std::ranges::find(levelNames, letter.level) - levelNames.begin()) + 1);
}

LetterData::Lesson LetterData::GetNextLetter(Random& random) {
    const int level = std::min(currentLevel, GetMaxLevel());
    auto candidates = taught(level, stageOf(level));
    // A level may have no form for its stage, and then the draw is from all of its forms.
    if (candidates.empty()) candidates = taught(level, mixedStage);

    const auto drawn = WeightedRandom(candidates, letterWeight, random);
    Require(drawn.has_value(), "the alphabet has no letter of level {}", level);
    return {*candidates[*drawn], stageOf(level)};
}

void LetterData::loadLetters(PlayerFolder& folder, const Alphabet& alphabet) {
    const Json saved = folder.ReadObject(playerFiles::letters);
    bool anyKept = false;
    for (const AlphabetEntry& letter : alphabet.Letters()) {
        for (const Name& form : letter.variations) {
            const Json& record = Member(Member(saved, letter.name.Text()), form.Text());
            letterData.emplace_back(LetterProgress::Fresh(letter, form)).Restore(record);
            anyKept |= record.is_object();
        }
    }
    // One usable record is enough to leave the file where it is.
    if (!saved.empty() && !anyKept) folder.KeepAside(playerFiles::letters);
}

void LetterData::loadStages(PlayerFolder& folder) {
    const Json saved = folder.ReadObject(playerFiles::levels);
    std::vector<int> lostLevels;
    for (int level = 1; level <= levelCount; ++level) {
        const auto stage = ReadWhole(Member(saved, levelNames[level - 1].Text()), lockedStage, mixedStage);
        stageOf(level) = stage.value_or(lockedStage);
        if (!stage) lostLevels.push_back(level);
    }
    if (!saved.empty() && lostLevels.size() == levelCount) folder.KeepAside(playerFiles::levels);

    // The open levels lie side by side from the beach on, and a lost stage follows from the letters mastered.
    openUpTo(1);
    // Stages 1, 0, 3 and 0 become 1, 1, 3 and 1: the third level opens those below it and, being
    // past stage 2, the one above.
    for (int level = 1; level <= levelCount; ++level) {
        if (stageOf(level) != lockedStage) openUpTo(stageOf(level) >= openingStage ? level + 1 : level);
    }
    for (const int level : lostLevels) advance(level);
}

// A stage without forms is passed over, since all_of holds for an empty list. With the forms of
// stages 1 and 2 mastered and one of stage 3 not, a level at 1 ends at 3. A locked level stays
// locked.
void LetterData::advance(int level) {
    LevelStage& stage = stageOf(level);
    while (stage != lockedStage && stage != mixedStage && std::ranges::all_of(taught(level, stage), mastered)) ++stage;
    if (stage >= openingStage) openUpTo(level + 1);
}

// Only locked levels change, as max leaves higher stages alone. The cap lets callers pass the
// level after the last.
void LetterData::openUpTo(int level) {
    for (int i = 1; i <= std::min(level, levelCount); ++i) stageOf(i) = std::max(stageOf(i), firstStage);
}

std::vector<LetterProgress*> LetterData::taught(int level, LevelStage stage) {
    std::vector<LetterProgress*> forms;
    for (LetterProgress& letter : letterData) {
        if (letter.level != levelNames[level - 1]) continue;
        if (stage == mixedStage || letter.variationLevel == stage) forms.push_back(&letter);
    }
    return forms;
}

}  // namespace qalam
