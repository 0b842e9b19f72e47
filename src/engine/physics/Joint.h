#pragma once

#include "engine/physics/Body.h"

class b2Joint;

namespace qalam {

/// Holds two bodies together at a point of the world, until it or either of them goes.
class Joint {
public:
    enum class Kind { weld, pivot };

    Joint(Kind kind, Body& first, Body& second, Vec2 anchor);
    ~Joint();
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

private:
    Handle<Body> first;
    Handle<Body> second;
    b2Joint* joint = nullptr;
};

}  // namespace qalam
