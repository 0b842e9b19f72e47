#pragma once

#include "userdata/LetterProgress.h"

namespace qalam {

/// One icon of the letter panel: a block type, and the letter form that earns it.
struct BlockOffer {
    Name block;
    /// The player's own record, so that what the panel changes in it is saved.
    LetterProgress* letter = nullptr;

    friend bool operator==(const BlockOffer&, const BlockOffer&) = default;
};

}  // namespace qalam
