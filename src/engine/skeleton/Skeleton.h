#pragma once

#include <span>

#include "engine/skeleton/SkeletonData.h"

namespace qalam {

/// The pose of one figure. Where its bones and pictures stand is worked out only when somebody asks.
class Skeleton {
public:
    /// One picture of the pose.
    struct Picture {
        std::size_t slot = 0;
        std::size_t attachment = 0;
        Color color;
        /// Takes the picture, centred on (0, 0), into the skeleton's space.
        Affine placement;
    };

    /// Starts in the setup pose. The data must outlive the skeleton.
    explicit Skeleton(const SkeletonData& source);

    /// Replaces the whole pose: what the animation does not key returns to the setup pose.
    void Apply(const Animation& animation, float seconds, bool loop);

    /// Moves the whole pose `weight` (0 to 1) of the way to the one that `Apply` would give.
    void Mix(const Animation& animation, float seconds, bool loop, float weight);

    const SkeletonData& Data() const { return data; }

    /// The slots that show something, back to front.
    std::span<const Picture> Pictures() const { return placed().pictures; }

    /// Each bone's transform into the skeleton's space.
    std::span<const Affine> Bones() const { return placed().bones; }

    /// The box around the pictures.
    Rect Bounds() const { return placed().bounds; }

private:
    struct Placement {
        std::vector<Affine> bones;
        std::vector<Picture> pictures;
        Rect bounds;
        bool stale = true;
    };

    const Placement& placed() const;
    void placeBones() const;
    void placePictures() const;

    const SkeletonData& data;
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
    mutable Placement placement;
};

}  // namespace qalam
