#pragma once

#include "art/Pose.h"

namespace bake {

/// One or two numbers of a part's pose, at a fraction of an animation.
struct Sample {
    float fraction = 0;
    Vec2 value;
};

/// An animation posed densely enough that straight lines between the poses follow all its waves, easings and grounding.
class Timeline {
public:
    using Channel = Vec2 (*)(const PartPose&);

    Timeline(const Rig& rig, const Motion& motion);

    /// As few samples as keep within `tolerance`; none if the channel never leaves the setup pose.
    std::vector<Sample> Follow(std::size_t part, Channel channel, float tolerance) const;

    /// The fractions at which the part comes or goes, and whether it then shows; none if it stays as it is drawn.
    std::vector<std::pair<float, bool>> Appearances(std::size_t part) const;

private:
    Pose setup;
    std::map<float, Pose> poses;
};

}  // namespace bake
