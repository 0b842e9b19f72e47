#pragma once

namespace qalam {

class Random;

/// The wind that bends the vines and slants the rain. It slowly follows a target that wanders to the right.
struct Breeze {
    static constexpr float calm = 5;

    /// In clear weather the target keeps dying down.
    void Update(float dt, bool isClear, Random& random);

    /// How far the target wanders, and how often and how hard it gusts.
    float maxWind = calm;
    float target = 0;
    float currentwind = 0;
};

}  // namespace qalam
