#pragma once

#include "game/entities/objects/FruitTree.h"

namespace qalam {

/// Grows apples at a pace of its own.
class AppleTree final : public FruitTree {
public:
    explicit AppleTree(const Birth& birth) : FruitTree(birth, "apple", "lastApple") {}

    /// Seconds until the next apple; it goes on below 0. An animal that shakes an apple down starts it afresh.
    float appleTime = DrawWait();

private:
    float& Wait() override { return appleTime; }
};

}  // namespace qalam
