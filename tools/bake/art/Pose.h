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

private:
    using Parts = std::vector<std::size_t>;

    /// These parts and all that hang on them, without the limbs that start at `cutOff`.
    Parts limbs(const Parts& starts, const Parts& cutOff = {}) const;

    /// The y of the lowest point that shows.
    std::optional<float> lowestOf(const Parts& measured) const;

    /// From where the part is drawn to where it is now.
    Affine placement(std::size_t part) const;

    /// Shifts `moved` straight up or down until the `measured` parts reach down to `level`.
    void settle(std::size_t moved, const Parts& measured, float level);

    const Rig& rig;
    std::vector<PartPose> parts;
};

}  // namespace bake
