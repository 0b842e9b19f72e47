/*
 * Streams both coordinates as they are, in the stream's own number format.
 */
#include "engine/core/Vec2.h"

#include <ostream>

namespace qalam {

void PrintTo(Vec2 vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ')';
}

}  // namespace qalam
