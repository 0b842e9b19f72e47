#pragma once

#include "data/RecordRules.h"

namespace bake {

/// The content of "data/blocks.json". The rules about the catalogue as a whole apply once every word has a record.
nlohmann::json BakeCatalogue(const std::vector<Path>& files, const Curriculum& curriculum, const Pictures& pictures);

/// Checks that the records fit each other, the game's kinds and every stage of every level.
void CheckWholeCatalogue(const std::vector<Record>& records, const std::vector<Letter>& letters);

}  // namespace bake
