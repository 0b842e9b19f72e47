#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Name.h"
#include "engine/system/Json.h"
#include "engine/system/Storage.h"

namespace qalam {

/// Levels and forms are counted from 1, in these orders.
inline constexpr std::array<Name, 4> levelNames{"beach", "forest", "savannah", "mountain"};
inline constexpr std::array<Name, 4> formNames{"isolated", "initial", "medial", "final"};
inline constexpr int levelCount = levelNames.size();

/// One letter: the level that teaches it and the forms that it has.
struct AlphabetEntry {
    Name name;
    int rank = 1;
    std::vector<Name> variations;
    std::string sound;
};

/// The fixed table of letters.
class Alphabet {
public:
    /// Reads "data/alphabet.json".
    explicit Alphabet(Storage& storage);
    explicit Alphabet(const Json& letters);

    /// In alphabet order.
    std::span<const AlphabetEntry> Letters() const { return entries; }

    /// Null for an unknown letter.
    const AlphabetEntry* ByName(Name name) const;

private:
    std::vector<AlphabetEntry> entries;
};

}  // namespace qalam
