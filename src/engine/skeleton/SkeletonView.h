#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"
#include "engine/skeleton/Skeleton.h"

namespace qalam {

/// Shows a skeleton as one display object. Its `fill` tints every slot that has no colour of its own.
class SkeletonView final : public DisplayObject {
public:
    /// One region for each attachment; those without a texture are not drawn. Both must outlive the view.
    SkeletonView(const SkeletonData& data, std::span<const TextureRegion> regionOfAttachment)
        : skeleton(data), regions(regionOfAttachment) {}

    Rect LocalBounds() const override { return skeleton.Bounds(); }

    /// The centre of the picture in a slot, in the space of the view's group. Nothing while the slot is empty.
    std::optional<Vec2> SlotPosition(Name slot) const;

    Skeleton skeleton;
    /// Draws the bones over the pictures.
    bool debug = false;

private:
    void Draw(Canvas& canvas, const Affine& toContent, float opacity) const override;
    void drawBones(Canvas& canvas, const Affine& toContent) const;

    std::span<const TextureRegion> regions;
};

}  // namespace qalam
