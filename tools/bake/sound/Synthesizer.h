#pragma once

#include "Recipe.h"
#include "Samples.h"

namespace bake {

/// Mixes every note of the layers. The same layers always give the same sound.
Samples Synthesize(const std::vector<Layer>& layers);

}  // namespace bake
