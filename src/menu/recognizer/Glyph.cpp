/*
 * Unites the boxes of a letter's strokes, starting from the first, which must exist.
 */
#include "menu/recognizer/Glyph.h"

namespace qalam {

Rect Glyph::Box() const {
    Rect box = geometry::BoundingBox(strokes.front().points);
    for (const GlyphStroke& stroke : strokes) box = box.United(geometry::BoundingBox(stroke.points));
    return box;
}

}  // namespace qalam
