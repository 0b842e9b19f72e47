/*
 * Begins a frame on the canvas, then renders the tree from its root.
 */
#include "engine/display/Stage.h"

#include "engine/display/Canvas.h"

namespace qalam {

void Stage::Paint(Canvas& canvas) const {
    canvas.Begin(viewport.visible, viewport.pixelsPerUnit);
    Render(canvas, {}, 1);
}

}  // namespace qalam
