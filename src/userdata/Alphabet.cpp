/*
 * Fills the table of letters once, in the constructor, keeping the order of the JSON elements;
 * ByName searches it from the front.
 */
#include "userdata/Alphabet.h"

#include <nlohmann/json.hpp>

#include "libs/utils.h"

namespace qalam {

Alphabet::Alphabet(Storage& storage) : Alphabet(loadJSON(storage, "data/alphabet.json")) {}

Alphabet::Alphabet(const Json& letters) {
    for (const Json& letter : Elements(letters)) {
        AlphabetEntry& entry = entries.emplace_back();
        entry.name = ReadName(Member(letter, "name"));
        // A rank that is not a whole number from 1 to 4 puts the letter on the first level.
        entry.rank = ReadWhole(Member(letter, "rank"), 1, levelCount).value_or(1);
        entry.sound = ReadText(Member(letter, "sound")).value_or("");
        for (const Json& form : Elements(Member(letter, "variations"))) entry.variations.push_back(ReadName(form));
    }
}

const AlphabetEntry* Alphabet::ByName(Name name) const {
    const auto found = std::ranges::find(entries, name, &AlphabetEntry::name);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace qalam
