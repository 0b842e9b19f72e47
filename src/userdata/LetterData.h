#pragma once

#include "engine/core/Random.h"
#include "userdata/LetterProgress.h"
#include "userdata/PlayerFolder.h"

namespace qalam {

/// What a level teaches: nothing while locked, at stages 1 to 4 the form of that number, and at last every form.
using LevelStage = int;
inline constexpr LevelStage lockedStage = 0;
inline constexpr LevelStage firstStage = 1;
inline constexpr LevelStage mixedStage = 5;

/// One player's progress with every letter form, and the stage of every level.
class LetterData {
public:
    /// A form with this many successes is mastered.
    static constexpr int successTreshold = 2;

    struct Lesson {
        LetterProgress& letter;
        LevelStage stage;
    };

    /// Loads the player's records, repairing what is missing or damaged.
    LetterData(PlayerFolder& folder, const Alphabet& alphabet);
    LetterData(const LetterData&) = delete;
    LetterData& operator=(const LetterData&) = delete;

    void AddTo(PlayerFolder::Files& save) const;

    /// Null for a letter or a form that the alphabet lacks.
    LetterProgress* GetLetter(Name name, Name variation);

    /// The stages in level order.
    const std::array<LevelStage, levelCount>& GetLevelData() const { return levelData; }
    LevelStage ActiveStage() const { return stageOf(currentLevel); }

    /// The number of open levels.
    int GetMaxLevel() const;

    void SetActiveLevel(int level);
    int ActiveLevel() const { return currentLevel; }

    /// Counts the success, and moves the letter's level on when its stage is mastered.
    void SucceededLetter(LetterProgress& letter);
    void Unlock() { levelData.fill(mixedStage); }

    /// Draws a form that the active level teaches, or the nearest open level, favouring forms with few successes.
    Lesson GetNextLetter(Random& random);

private:
    void loadLetters(PlayerFolder& folder, const Alphabet& alphabet);
    void loadStages(PlayerFolder& folder);
    void advance(int level);
    void openUpTo(int level);
    std::vector<LetterProgress*> taught(int level, LevelStage stage);
    LevelStage& stageOf(int level) { return levelData[level - 1]; }
    LevelStage stageOf(int level) const { return levelData[level - 1]; }

    /// In alphabet order. Never resized after loading, since offers point into it.
    std::vector<LetterProgress> letterData;
    std::array<LevelStage, levelCount> levelData{};
    int currentLevel = 1;
};

}  // namespace qalam
