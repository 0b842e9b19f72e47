#pragma once

#include <box2d/b2_world_callbacks.h>

#include "engine/physics/PhysicsWorld.h"

namespace qalam {

/// Notes contacts while Box2D is busy and tells the bodies' owners afterwards, when they may change the world.
class PhysicsWorld::ContactQueue final : public b2ContactListener {
public:
    explicit ContactQueue(PhysicsRecording* const& recording) : recording(recording) {}

    void Deliver();

private:
    struct Side {
        Handle<Body> body;
        Vec2 position;
        int element;
    };
    struct Event {
        Contact::Phase phase;
        Vec2 point;
        Side a;
        Side b;
    };

    void BeginContact(b2Contact* contact) override { events.push_back(describe(*contact, Contact::Phase::began)); }
    void EndContact(b2Contact* contact) override { events.push_back(describe(*contact, Contact::Phase::ended)); }
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
    /// Lets the bodies' owners turn the contact off for this step.
    void decide(b2Contact& contact);

    static Event describe(b2Contact& contact, Contact::Phase phase);
    static Contact seenFrom(const Event& event, const Side& own, const Side& other);
    static void tell(const Event& event, const Side& own, const Side& other);

    PhysicsRecording* const& recording;
    std::vector<Event> events;
};

}  // namespace qalam
