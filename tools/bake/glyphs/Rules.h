#pragma once

#include "Glyph.h"

namespace bake {

/// Throws `ContentError` for a form that a child could not trace, or that would not meet its neighbours.
void CheckRules(const Glyph& glyph);

}  // namespace bake
