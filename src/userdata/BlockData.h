#pragma once

#include "userdata/BlockTypes.h"
#include "userdata/LetterData.h"
#include "userdata/PlayerFolder.h"

namespace qalam {

/// The block types that one player has earned, and the draw of the next one.
class BlockData {
public:
    BlockData(PlayerFolder& folder, const BlockTypes& catalogue);

    void AddTo(PlayerFolder::Files& save) const;

    void GotBlock(Name type) { userData.emplace(type.Text()); }

    /// True once the type has been earned.
    bool SpawnedBlock(Name type) const { return userData.contains(type.Text()); }

    /// Draws a block type of the letter, favouring those that the stage has reached, and animals and effects most.
    Name GetNextBlockType(Name letter, LevelStage stage, Random& random) const;

private:
    const BlockTypes& catalogue;
    /// The types earned.
    Marks userData;
};

}  // namespace qalam
