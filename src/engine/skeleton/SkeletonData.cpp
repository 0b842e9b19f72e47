/*
 * Finds animations by name and makes blank ones that fit the skeleton.
 */
#include "engine/skeleton/SkeletonData.h"

namespace qalam {

const Animation* SkeletonData::FindAnimation(Name name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    // The first of several equal names wins. The pointer leads into the vector and holds only
    // while `animations` is not resized.
    return found == animations.end() ? nullptr : &*found;
}

Animation SkeletonData::BlankAnimation() const {
    // One empty entry for each bone and slot lets Skeleton index an animation without checking its
    // length.
    return {.bones = std::vector<BoneTimelines>(bones.size()), .slots = std::vector<SlotTimelines>(slots.size())};
}

}  // namespace qalam
