/*
 * Hands the canvas the texture region, stretched over the local box and tinted.
 */
#include "engine/display/Image.h"

#include "engine/display/Canvas.h"

namespace qalam {

void Image::Draw(Canvas& canvas, const Affine& toContent, float opacity) const {
    canvas.DrawImage(region, toContent, LocalBounds(), FadedFill(opacity));
}

}  // namespace qalam
