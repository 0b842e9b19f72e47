#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace qalam {

/// A picture stretched to a size, centred on its position.
class Image final : public DisplayObject {
public:
    Image(const TextureRegion& region, Vec2 size) : size(size), region(region) {}

    Rect LocalBounds() const override { return Rect::Around({}, size); }

    Vec2 size;

private:
    void Draw(Canvas& canvas, const Affine& toContent, float opacity) const override;

    TextureRegion region;
};

}  // namespace qalam
