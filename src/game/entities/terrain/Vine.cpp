/*
 * Builds a vine from a chain of rectangles with one leaf each, and bends it in the wind. `Display`
 * creates the segments at one spot, and its closing `ApplyWind(0)` spreads them into a straight
 * strand.
 */
#include "game/entities/terrain/Vine.h"

#include "game/Game.h"
#include "libs/Images.h"

namespace qalam {
namespace {

constexpr Color color{92, 120, 127};
constexpr Vec2 leafSize{18, 13};
constexpr float leafDroop = 35;
constexpr float spacing = 30;
constexpr float segmentLength = 32;
constexpr float bendPerWind = 0.08F * -0.16F;

}  // namespace

void Vine::Display(Group& parent, bool /*isNew*/) {
    Group& strand = parent.Add<Group>();
    Show(strand);
    const Rect first{-data.width / 2, -data.height / 2, data.width, segmentLength};
    // Rounds down, so a height of 100 gives 3 segments; the height must be at least `spacing` for
    // `front` to have one.
    segments.resize(static_cast<std::size_t>(data.height / spacing));
    for (auto& segment : segments) segment = strand.Add<Rectangle>(first, color);
    segments.front()->alpha = 0.5F;
    while (leaves.size() < segments.size()) {
        DisplayObject& leaf = *game.context.images.load(strand, "leaf", leafSize);
        leaf.pivot = {-leafSize.x / 2, 0};
        leaf.scale.x = leaves.size() % 2 == 0 ? 1 : -1;
        leaves.emplace_back(leaf);
    }
    ApplyWind(0);
}

void Vine::SetTint(Color tint) {
    for (const auto& segment : segments) segment->fill = color * tint;
    for (const auto& leaf : leaves) leaf->fill = tint;
}

void Vine::ApplyWind(float wind) {
    for (std::size_t i = 1; i < segments.size(); ++i) {
        // Grows with the square of the position: in wind 10, segment 1 turns by about -0.5 and
        // segment 9 by -12.8. Segment 0 is the fixed anchor.
        const float rotation = wind * static_cast<float>((i + 1) * (i + 1)) * bendPerWind;
        segments[i]->SetRotation(rotation);
        segments[i]->SetPosition(segments[i - 1]->Position() + Vec2::FromAngle(Radians(90 + rotation)) * spacing);
    }
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        leaves[i]->SetPosition(segments[i]->Position());
        leaves[i]->SetRotation(segments[i]->Rotation() + leafDroop * leaves[i]->scale.x);
    }
}

}  // namespace qalam
