/*
 * Keeps the marks of the block types that a player has earned, read from the player's folder and
 * written back under the same name by AddTo, and draws the next type by weight. The draw does not
 * look at the marks, so an earned type can come again.
 */
#include "userdata/BlockData.h"

#include <nlohmann/json.hpp>

#include "libs/utils.h"

namespace qalam {
namespace {

constexpr Name fallbackType = "fireworks";
constexpr double livelyWeight = 1.5;
constexpr double plainWeight = 1;
constexpr double earlyWeight = 0.3;

double blockWeight(const BlockType& block, LevelStage stage) {
    // At stage 1, rank 2 weighs 0.3 / 2 = 0.15 and rank 3 weighs 0.3 / 3 = 0.1.
    if (block.rank > stage) return earlyWeight / (1 + block.rank - stage);
    return block.classes.Has("effect") || block.classes.Has("animal") ? livelyWeight : plainWeight;
}

}  // namespace

BlockData::BlockData(PlayerFolder& folder, const BlockTypes& catalogue)
    : catalogue(catalogue), userData(MarksFromJson(folder.ReadObject(playerFiles::blocks))) {}

void BlockData::AddTo(PlayerFolder::Files& save) const {
    save.emplace_back(playerFiles::blocks, MarksToJson(userData));
}

Name BlockData::GetNextBlockType(Name letter, LevelStage stage, Random& random) const {
    const BlockList& candidates = catalogue.OfLetter(letter);
    const auto weigh = [stage](const BlockType* block) { return blockWeight(*block, stage); };
    const auto drawn = WeightedRandom(candidates, weigh, random);
    // The draw gives an index into the candidates, or nothing, and then the fallback stands in.
    return drawn ? candidates[*drawn]->type : fallbackType;
}

}  // namespace qalam
