#pragma once

#include "libs/geometry.h"

namespace qalam {

/// Where the guide's dashes lie along a stroke's screen points: one on each end and each sharp turn, and evenly
/// between those, further apart at a higher help level. A dot gets one place.
std::vector<geometry::PathSample> LayOutDashes(geometry::PointSpan stroke, int helpLevel);

}  // namespace qalam
