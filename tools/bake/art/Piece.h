#pragma once

#include "art/Bitmap.h"

namespace bake {

/// A frame on its way to a sheet, in both resolutions.
struct Piece {
    std::string name;
    Bitmap low;
    Bitmap high;
};

/// Leaves a file that already holds these pieces untouched, so that the build does not pack them again.
void WritePieces(const Path& file, const std::vector<Piece>& pieces);

std::vector<Piece> ReadPieces(const Path& file);

}  // namespace bake
