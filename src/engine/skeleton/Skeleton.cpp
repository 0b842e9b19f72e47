/*
 * Keeps a local pose for each bone and slot and derives transforms, pictures and bounds from it on
 * demand. Apply and Mix rewrite the pose and mark the placement stale; the next reader goes
 * through placed(), which rebuilds it once and then serves the cached result. Bones are placed
 * before pictures, because each picture stands on its bone's transform.
 */
#include "engine/skeleton/Skeleton.h"

namespace qalam {

Skeleton::Skeleton(const SkeletonData& source) : data(source) {
    for (const auto& bone : data.bones) bones.push_back(bone.setup);
    for (const auto& slot : data.slots) slots.push_back(slot.setup);
    // placeBones writes by index, so the list needs its full length now. A slot adds at most one
    // picture, so the reserved room is enough for every rebuild.
    placement.bones.resize(bones.size());
    placement.pictures.reserve(slots.size());
}

void Skeleton::Apply(const Animation& animation, float seconds, bool loop) {
    const float time = animation.Playhead(seconds, loop);
    // Indexes without a check, so the animation must have an entry for every bone and slot of this
    // skeleton, as BlankAnimation provides.
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i] = animation.bones[i].At(time, data.bones[i].setup);
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = animation.slots[i].At(time, data.slots[i].setup);
    placement.stale = true;
}

void Skeleton::Mix(const Animation& animation, float seconds, bool loop, float weight) {
    const float time = animation.Playhead(seconds, loop);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Blends from the pose as it stands, so calls build on each other: two at weight 0.5
        // towards the same pose leave a quarter of the first one.
        bones[i] = Mixed(bones[i], animation.bones[i].At(time, data.bones[i].setup), weight);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = Mixed(slots[i], animation.slots[i].At(time, data.slots[i].setup), weight);
    }
    placement.stale = true;
}

// Fills the mutable cache although it is const, so even readers of one skeleton must not run on
// two threads at once.
const Skeleton::Placement& Skeleton::placed() const {
    if (placement.stale) {
        placeBones();
        placePictures();
        placement.stale = false;
    }
    return placement;
}

void Skeleton::placeBones() const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Affine local = Affine::From(bones[i].position, bones[i].rotation, bones[i].scale);
        const auto parent = data.bones[i].parent;
        // The parent's entry must already hold this round's transform. That works because a parent
        // always has a lower index than its children.
        placement.bones[i] = parent ? placement.bones[*parent] * local : local;
    }
}

void Skeleton::placePictures() const {
    placement.pictures.clear();
    placement.bounds = {};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Has to come before the cast, which would turn -1 into a huge index.
        if (slots[i].attachment == SlotPose::empty) continue;
        const auto index = static_cast<std::size_t>(slots[i].attachment);
        const auto& attachment = data.attachments[index];
        const Affine place = placement.bones[data.slots[i].bone] * attachment.placement;
        const Rect box = place.MapBox(Rect::Around({}, attachment.size));
        // The first box is taken as it is, so that the default rectangle takes no part in the
        // union. The test relies on the picture being added only afterwards.
        placement.bounds = placement.pictures.empty() ? box : placement.bounds.United(box);
        placement.pictures.push_back({i, index, slots[i].color, place});
    }
}

}  // namespace qalam
