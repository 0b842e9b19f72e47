#include "game/entities/terrain/Vine.h"

namespace qalam {
namespace {

constexpr Color color{92, 120, 127};
constexpr float spacing = 30;
constexpr float segmentLength = 32;
constexpr float bendPerWind = 0.08F * -0.16F;

}  // namespace

void Vine::Display(Group& parent, bool /*isNew*/) {
    Group& strand = parent.Add<Group>();
    Show(strand);
    const Rect first{-data.width / 2, -data.height / 2, data.width, segmentLength};
    segments.resize(static_cast<std::size_t>(data.height / spacing));
    for (auto& segment : segments) segment = strand.Add<Rectangle>(first, color);
    segments.front()->alpha = 0.5F;
    ApplyWind(0);
}

void Vine::SetTint(Color tint) {
    for (const auto& segment : segments) segment->fill = color * tint;
}

void Vine::ApplyWind(float wind) {
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const float rotation = wind * static_cast<float>((i + 1) * (i + 1)) * bendPerWind;
        segments[i]->SetRotation(rotation);
        segments[i]->SetPosition(segments[i - 1]->Position() + Vec2::FromAngle(Radians(90 + rotation)) * spacing);
    }
}

}  // namespace qalam
