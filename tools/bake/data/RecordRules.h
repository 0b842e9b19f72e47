#pragma once

#include "data/Curriculum.h"
#include "data/Pictures.h"
#include "data/Record.h"

namespace bake {

/// Reads a hand-written record, fills in what follows from its word and its drawing, and checks it.
Record BakeRecord(const Path& file, const Curriculum& curriculum, const Pictures& pictures);

}  // namespace bake
