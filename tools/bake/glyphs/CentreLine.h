#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace bake {

using qalam::Vec2;

/// Points about 5 units apart along SVG path data, with one exactly on every corner. The data is one line of the
/// absolute commands M, L, H, V and C; anything else throws `std::invalid_argument`.
std::vector<Vec2> SampleCentreLine(const std::string& pathData);

}  // namespace bake
