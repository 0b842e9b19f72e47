#pragma once

#include "data/Record.h"

namespace bake {

/// Refuses unknown keys, and values of the wrong type or out of range.
void CheckSchema(const Record& record);

}  // namespace bake
