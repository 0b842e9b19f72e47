#pragma once

#include "userdata/Alphabet.h"

namespace qalam {

/// How far a player has come with one form of one letter.
struct LetterProgress {
    static constexpr int mostHelp = 1;
    static constexpr int noHelp = 7;

    Name name;
    Name variation;
    /// The form's position in `formNames`, from 1.
    int variationLevel = 1;
    /// The name of the level that teaches the letter.
    Name level;
    std::string sound;

    int succeeded = 0;
    int failed = 0;
    /// The judgements of the latest strokes, oldest first: true for an accepted one.
    std::vector<bool> lastStrokes;
    int helpLevel = mostHelp;

    static LetterProgress Fresh(const AlphabetEntry& letter, Name form);

    /// Takes over each sound value of a saved record.
    void Restore(const Json& saved);
    Json ToJson() const;

    void AcceptStroke() { lastStrokes.push_back(true); }
    /// Also brings back one step of help.
    void RejectStroke();
    /// Counts a completed trace, and takes away one step of help.
    void Succeed();

    friend bool operator==(const LetterProgress&, const LetterProgress&) = default;
};

}  // namespace qalam
