#pragma once

#include "engine/physics/Body.h"

class b2World;

namespace qalam {

class Brush;

/// Where a ray first met a body.
struct RayHit {
    Body* body;
    Vec2 position;
    Vec2 normal;
};

/// The simulation. It must outlive its bodies.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Once an update. Every second call steps 1/30 s and shows the bodies halfway; the next shows them arrived.
    void Update();

    /// The closest element on the way, sensors included, except one that the ray starts in and those of `ignored`.
    std::optional<RayHit> RayCast(Vec2 from, Vec2 to, const Body* ignored = nullptr);

    /// Outlines every body, for developers.
    void DrawOutlines(Brush& brush) const;

    /// While this is set, the seconds spent inside Box2D's steps and rays are added to it.
    std::optional<double> secondsInBox2d;

private:
    friend Body;
    class ContactQueue;

    void step();

    std::unique_ptr<ContactQueue> contacts;
    std::unique_ptr<b2World> world;
    std::vector<Body*> bodies;
    bool isHalfway = false;
};

}  // namespace qalam
