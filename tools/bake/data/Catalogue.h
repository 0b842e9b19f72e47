#pragma once

#include "data/RecordRules.h"

namespace bake {

/// The types that the game makes by name.
inline constexpr std::array typesMade{"apple", "appletree", "donkey",   "fireworks",   "lemon", "lemontree",
                                      "lion",  "pearl",     "redblock", "stinkycloud", "zebra"};

/// The classes and types that some reaction looks for.
inline constexpr std::array classesSought{
    "allfood",    "animal",       "ball",  "beehive",    "big",    "birdtarget", "block",       "bone",       "bug",
    "cake",       "climbLadder",  "drum",  "flyer",      "food",   "frightened", "frog",        "gazelle",    "gem",
    "haystack",   "hill",         "hippo", "jumpable",   "ladder", "lavenders",  "lightsource", "peaceful",   "perch",
    "poseAnimal", "reactsToWind", "red",   "scary",      "shade",  "sleepy",     "smallanimal", "smellsgood", "smelly",
    "solid",      "stump",        "tasty", "terrifying", "tree",   "tv",         "wall",        "whistler"};

/// The content of "data/blocks.json". The rules about the catalogue as a whole apply once every word has a record.
nlohmann::json BakeCatalogue(const std::vector<Path>& files, const Curriculum& curriculum, const Pictures& pictures);

/// Checks that the records fit each other, the game's kinds and every stage of every level.
void CheckWholeCatalogue(const std::vector<Record>& records, const std::vector<Letter>& letters);

}  // namespace bake
