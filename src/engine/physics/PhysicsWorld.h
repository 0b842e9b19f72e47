#pragma once

#include "engine/physics/Body.h"

class b2World;

namespace qalam {

class Brush;
struct PhysicsRecording;

/// Where a ray first met a body.
struct RayHit {
    Body* body;
    Vec2 position;
    Vec2 normal;
};

/// The simulation. It must outlive its bodies.
class PhysicsWorld {
public:
    /// A world with a recording writes down in it, from empty, every request made of it.
    explicit PhysicsWorld(PhysicsRecording* recording = nullptr);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Once an update. Every second call steps 1/30 s and shows the bodies halfway; the next shows them arrived.
    void Update();

    /// The closest element on the way, sensors included, except one that the ray starts in and those of `ignored`.
    std::optional<RayHit> RayCast(Vec2 from, Vec2 to, const Body* ignored = nullptr);

    /// Outlines every body, for developers.
    void DrawOutlines(Brush& brush) const;

    /// Writes down a mark, with where every body stands.
    void MarkRecording();
    /// Stops writing down what it is asked.
    void StopRecording() { recording = nullptr; }

private:
    friend Body;
    friend class Joint;
    class ContactQueue;

    void step();
    /// In the recording, or -1.
    int numberOf(const Body* body) const;

    PhysicsRecording* recording = nullptr;
    std::unique_ptr<ContactQueue> contacts;
    std::unique_ptr<b2World> world;
    std::vector<Body*> bodies;
    bool isHalfway = false;
};

}  // namespace qalam
