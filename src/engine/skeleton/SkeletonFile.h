#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "engine/system/Json.h"

namespace qalam {

/// Reads the format of docs/skeletons.md, turning its upward y axis into the stage's. Stops on a name that leads
/// nowhere.
SkeletonData ReadSkeleton(const Json& file);

}  // namespace qalam
