#pragma once

#include <optional>
#include <string>

#include "engine/core/Affine.h"
#include "engine/skeleton/Animation.h"

namespace qalam {

/// The contents of a skeleton file (docs/skeletons.md). Read once, never changed, shared by every skeleton made of it.
struct SkeletonData {
    struct Bone {
        /// The index of an earlier bone; the root has none.
        std::optional<std::size_t> parent;
        BonePose setup;
    };

    struct Slot {
        Name name;
        std::size_t bone = 0;
        SlotPose setup;
    };

    /// A picture that a slot can show.
    struct Attachment {
        std::string name;
        Vec2 size;
        /// Takes the picture, centred on (0, 0), to its place on the bone.
        Affine placement;
    };

    /// The size at which the figure was drawn.
    Vec2 size;
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::vector<Attachment> attachments;
    std::vector<Animation> animations;

    const Animation* FindAnimation(Name name) const;

    /// Keys nothing, and so shows the setup pose.
    Animation BlankAnimation() const;
};

}  // namespace qalam
