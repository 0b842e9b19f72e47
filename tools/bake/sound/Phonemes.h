#pragma once

#include <string>
#include <string_view>

namespace bake {

/// Spells fully vowelled Arabic in eSpeak's phonemes, stress included. Left to itself eSpeak stresses most long words
/// on the wrong syllable, drops the vowel of a doubled letter and reads a final ta marbuta as "t".
/// Throws when a letter lacks its vowel.
std::string Phonemes(std::string_view vowelled);

}  // namespace bake
