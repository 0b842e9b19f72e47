#pragma once

#include "art/Motion.h"
#include "art/Rig.h"

namespace bake {

/// How a part differs from its drawing.
struct PartPose {
    float rotation = 0;
    Vec2 shift;
    Vec2 scale{1, 1};
    float alpha = 1;
    bool shown = true;
};

/// A rig at one moment of an animation, in the drawing's units.
class Pose {
public:
    /// The setup pose.
    explicit Pose(const Rig& posed);

    Pose(const Rig& posed, const Motion& motion, float fraction);

    const PartPose& operator[](std::size_t part) const { return parts[part]; }

    /// The y of the lowest point that shows of these parts and of all that hang on them.
    std::optional<float> Lowest(const std::vector<std::size_t>& limbs) const;

private:
    /// From where the part is drawn to where it is now.
    Affine placement(std::size_t part) const;

    /// Shifts `moved` straight up or down until `limbs` reach down to `level`.
    void settle(std::size_t moved, const std::vector<std::size_t>& limbs, float level);

    const Rig& rig;
    std::vector<PartPose> parts;
};

}  // namespace bake
