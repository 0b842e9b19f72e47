/*
 * Works out how each part of a rig stands at one moment of a motion. The constructor starts from
 * the setup pose to find the ground, then replaces each part's pose with the values of its tracks,
 * and last shifts the root and the planted parts vertically onto the ground. Placements are
 * computed anew through the chain of parents, so a later measurement sees each earlier shift.
 */
#include "art/Pose.h"

namespace bake {

Pose::Pose(const Rig& posed) : rig(posed) {
    for (const Part& part : rig.parts) parts.push_back({.shown = !part.hidden});
}

Pose::Pose(const Rig& posed, const Motion& motion, float fraction) : Pose(posed) {
    // Has to be measured before the loop, while the parts still hold the setup pose. Rig::From
    // refuses a drawing that shows nothing, so there is a lowest point.
    const float ground = lowestOf(limbs({Rig::root})).value();
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const auto value = [&](Property property, float rest) { return motion.Value(part, property, fraction, rest); };
        parts[part] = {
            .rotation = value(Property::rotate, 0),
            .shift = {value(Property::x, 0), value(Property::y, 0)},
            .scale = Vec2{value(Property::scaleX, 1), value(Property::scaleY, 1)} * value(Property::scale, 1),
            .alpha = std::clamp(value(Property::alpha, 1), 0.0F, 1.0F),
            .shown = value(Property::shown, parts[part].shown ? 1 : 0) != 0};
    }

    Parts planted = rig.ParentsFirst();
    std::erase_if(planted, [&](std::size_t part) { return !std::get_if<Planted>(motion.Find(part, Property::y)); });
    // The root's own track lifts the rig off the ground, for a hop.
    const float level = ground + parts[Rig::root].shift.y;
    settle(Rig::root, limbs(motion.groundedOn, planted), level);
    // An ancestor settles before what hangs on it, because its shift carries them along.
    for (const std::size_t part : planted) settle(part, limbs({part}), level);
}

Pose::Parts Pose::limbs(const Parts& starts, const Parts& cutOff) const {
    Parts found;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const auto carriesIt = [&](std::size_t start) { return rig.HangsOn(part, start); };
        if (std::ranges::any_of(starts, carriesIt) && std::ranges::none_of(cutOff, carriesIt)) found.push_back(part);
    }
    return found;
}

std::optional<float> Pose::lowestOf(const Parts& measured) const {
    std::optional<float> lowest;
    for (const std::size_t part : measured) {
        if (!parts[part].shown || parts[part].alpha == 0) continue;
        const Affine placed = placement(part);
        for (const Vec2 corner : rig.parts[part].outline) {
            const float y = placed.Map(corner).y;
            // y grows downwards, so the lowest point has the largest y.
            lowest = std::max(lowest.value_or(y), y);
        }
    }
    return lowest;
}

Affine Pose::placement(std::size_t part) const {
    const Part& drawn = rig.parts[part];
    const PartPose& pose = parts[part];
    // Takes the pivot to the origin, turns and scales there, then puts it back with the shift
    // added.
    const Affine own =
        Affine::From(drawn.pivot + pose.shift, pose.rotation, pose.scale) * Affine{.origin = -drawn.pivot};
    return part == Rig::root ? own : placement(drawn.parent) * own;
}

void Pose::settle(std::size_t moved, const Parts& measured, float level) {
    const std::optional<float> lowest = lowestOf(measured);
    if (!lowest) return;
    const Affine parent = moved == Rig::root ? Affine{} : placement(rig.parts[moved].parent);
    // A shift counts in the parent's axes, so the vertical way is mapped back through the parent.
    // With a level of 100 and a lowest point at 90, the part moves down by 10.
    parts[moved].shift += parent.Unmap(parent.origin + Vec2{0, level - *lowest});
}

}  // namespace bake
