/*
 * Instantiates the Kind template for the apple tree, whose class is in the header.
 */
#include "game/entities/objects/AppleTree.h"

#include "game/entities/Kind.h"

namespace qalam {

template struct Kind<AppleTree>;

}  // namespace qalam
