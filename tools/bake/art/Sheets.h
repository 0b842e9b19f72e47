#pragma once

#include "art/Piece.h"

namespace bake {

/// One resolution of a set of numbered sheets.
struct SheetSet {
    Path base;
    bool high = false;
    int count = 1;
};

/// Writes the set's pictures and descriptors. The pieces of one file share a sheet where they can, so that a creature
/// is drawn in one batch.
void PackSheets(const SheetSet& set, const std::vector<Path>& pieceFiles);

}  // namespace bake
