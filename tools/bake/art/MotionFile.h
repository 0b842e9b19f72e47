#pragma once

#include "art/Motion.h"
#include "art/Rig.h"

namespace bake {

/// The animations that a rig's motion file gives it: its own, and those it takes from the plans in a folder.
std::vector<Motion> ReadMotions(const Path& file, const Path& planFolder, const Rig& rig);

}  // namespace bake
