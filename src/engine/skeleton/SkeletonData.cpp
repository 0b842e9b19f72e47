#include "engine/skeleton/SkeletonData.h"

namespace qalam {

const Animation* SkeletonData::FindAnimation(Name name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

std::optional<std::size_t> SkeletonData::FindSlot(Name name) const {
    const auto found = std::ranges::find(slots, name, &Slot::name);
    if (found == slots.end()) return std::nullopt;
    return found - slots.begin();
}

}  // namespace qalam
