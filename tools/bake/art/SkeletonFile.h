#pragma once

#include "art/Motion.h"
#include "art/Rig.h"

namespace bake {

/// The JSON that docs/skeletons.md describes. Refuses an animation that shows nothing but the setup pose.
std::string SkeletonText(const Rig& rig, const std::vector<Motion>& motions);

}  // namespace bake
