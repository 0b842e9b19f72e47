#pragma once

#include "engine/core/Name.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/Timeline.h"

namespace qalam {

/// What one animation does to one bone, relative to the setup pose.
struct BoneTimelines {
    Timeline<float> rotate;
    Timeline<Vec2> translate;
    Timeline<Vec2> scale;

    BonePose At(float time, const BonePose& setup) const;
};

/// What one animation does to one slot.
struct SlotTimelines {
    Timeline<int> attachment;
    Timeline<Color> color;

    SlotPose At(float time, const SlotPose& setup) const;
};

/// A named motion, with timelines (empty where nothing is keyed) for every bone and slot of its skeleton.
struct Animation {
    Name name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;

    /// Where on the timelines the animation stands after playing for `seconds`.
    float Playhead(float seconds, bool loop) const;
};

/// The pose `weight` of the way between two others. Bones turn the shorter way round.
BonePose Mixed(const BonePose& from, const BonePose& to, float weight);

/// Pictures cannot be mixed, so a slot changes its attachment halfway.
SlotPose Mixed(const SlotPose& from, const SlotPose& to, float weight);

}  // namespace qalam
