#pragma once

#include <span>
#include <vector>

#include "engine/physics/Body.h"

class b2Body;
class b2World;
struct b2AABB;
struct b2Vec2;

namespace qalam {

class Brush;
class FixtureIndex;
struct Meeting;
struct NearbyFixture;
struct PhysicsRecording;

/// Where a ray first met a body.
struct RayHit {
    Body* body;
    Vec2 position;
    Vec2 normal;
};

/// A ray among several that are cast together.
struct Ray {
    Vec2 from;
    Vec2 to;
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
    /// The same for each of several rays, found with one search of the world for all of them: cheaper for rays that
    /// lie close together, and each answer is the one that `RayCast` gives.
    void RayCasts(std::span<const Ray> rays, const Body* ignored, std::span<std::optional<RayHit>> hits);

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
    void gatherNearby(const b2AABB& box);
    bool layingOutPays() const;
    /// Called whenever Box2D's tree may have changed: on a step, and when an element is added, a body removed or
    /// given another type.
    void treeChanged() { indexHolds = false; }
    /// Sets where a body stands, and brings the index up to date with where the tree keeps its elements.
    void transform(b2Body& body, b2Vec2 position, float angle);
    /// The nearest element that a ray meets, found by Box2D's own walk of its tree.
    std::optional<Meeting> walkTree(b2Vec2 from, b2Vec2 to, const Body* ignored) const;
    /// In the recording, or -1.
    int numberOf(const Body* body) const { return recording ? numberInRecording(body) : -1; }
    int numberInRecording(const Body* body) const;

    PhysicsRecording* recording = nullptr;
    std::unique_ptr<ContactQueue> contacts;
    std::unique_ptr<b2World> world;
    std::vector<Body*> bodies;
    /// The fixtures around the rays being cast, kept to spare allocations.
    std::vector<NearbyFixture> nearby;
    /// The fixtures filed across the world, filed again after a change at the next search for them if that pays.
    std::unique_ptr<FixtureIndex> index;
    bool indexHolds = false;
    int searchesThisUpdate = 0;
    int searchesLastUpdate = 0;
    bool isHalfway = false;
};

}  // namespace qalam
