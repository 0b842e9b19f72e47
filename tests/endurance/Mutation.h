#pragma once

#include <string>

#include "engine/core/Random.h"

namespace qalam {

/// A saved file with a few things wrong in it: its bytes garbled or cut short, or values replaced, mixed up or lost.
std::string Mutated(const std::string& file, Random& random);

}  // namespace qalam
