/*
 * Draws the pictures of a skeleton's current pose and tells where a slot's picture stands. Both
 * ask the skeleton for its pictures, so the first call after a change of pose also works out the
 * placement. The attachment index of a picture selects its texture region as well as its size.
 */
#include "engine/skeleton/SkeletonView.h"

#include "engine/display/Brush.h"

namespace qalam {
namespace {

/// A slot whose red is lowered keeps its own colour whatever the tint: sparks stay bright at night.
Color pictureColor(Color slot, Color tint, float opacity) {
    // Only red is compared: a slot with full red takes the tint even if its green or blue is
    // lowered.
    Color color = slot.r == colors::white.r ? tint : slot;
    // The alphas multiply, so a half-transparent slot at opacity 0.5 ends at a quarter of the
    // tint's alpha.
    color.a = tint.a * slot.a / colors::white.a * opacity;
    return color;
}

}  // namespace

std::optional<Vec2> SkeletonView::SlotPosition(Name slot) const {
    for (const auto& picture : skeleton.Pictures()) {
        // A picture is centred on (0, 0) in its own space, so the origin of its placement is its
        // centre.
        if (skeleton.Data().slots[picture.slot].name == slot) return ToParent().Map(picture.placement.origin);
    }
    // Reached for a name that no slot has as well as for an empty slot, since Pictures leaves
    // empty slots out.
    return std::nullopt;
}

void SkeletonView::Draw(Canvas& canvas, const Affine& toContent, float opacity) const {
    for (const auto& picture : skeleton.Pictures()) {
        // Not checked, so there must be a region for every attachment, even if it has no texture.
        const TextureRegion& region = regions[picture.attachment];
        const Color color = pictureColor(picture.color, fill, opacity);
        if (!region.texture || color.a <= 0) continue;
        const Vec2 size = skeleton.Data().attachments[picture.attachment].size;
        canvas.DrawImage(region, toContent * picture.placement, Rect::Around({}, size), color);
    }
    if (debug) drawBones(canvas, toContent);
}

void SkeletonView::drawBones(Canvas& canvas, const Affine& toContent) const {
    constexpr Color red{255, 0, 0};
    constexpr Color green{0, 255, 0};
    constexpr float jointRadius = 3;
    Brush brush(canvas, toContent);
    const auto bones = skeleton.Bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // A root has no parent to draw a line from and gets only its joint.
        if (const auto from = skeleton.Data().bones[i].parent) {
            brush.Stroke(std::array{bones[*from].origin, bones[i].origin}, 1, red);
        }
        brush.FillBox(Rect::Around(bones[i].origin, {}).Grown(jointRadius), jointRadius, green, green);
    }
}

}  // namespace qalam
