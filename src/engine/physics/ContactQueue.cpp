/*
 * Turns Box2D's contacts into events for the owners of the two bodies. During the step, PreSolve
 * asks the owners that filter whether a contact may act, and queues an event if either body
 * reports touching. Deliver runs after the step, when owners are free to change the world, and
 * tells each side in turn, with the contact seen from its own body.
 */
#include "engine/physics/ContactQueue.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/PhysicsRecording.h"
#include "engine/physics/Units.h"

namespace qalam {
namespace {

Body& bodyOf(b2Fixture* fixture) {
    return *reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
}

b2Vec2 closestApproach(b2Contact& contact) {
    b2DistanceInput input;
    input.proxyA.Set(contact.GetFixtureA()->GetShape(), 0);
    input.proxyB.Set(contact.GetFixtureB()->GetShape(), 0);
    input.transformA = contact.GetFixtureA()->GetBody()->GetTransform();
    input.transformB = contact.GetFixtureB()->GetBody()->GetTransform();
    // Counts the shapes' radii, so that a circle is measured from its edge and not from its
    // centre.
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return 0.5F * (output.pointA + output.pointB);
}

// Sensor contacts and ending ones have no manifold.
Vec2 pointOf(b2Contact& contact) {
    const int count = contact.GetManifold()->pointCount;
    if (count == 0) return ToUnits(closestApproach(contact));
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // With one point both indices name it; with two, say at x 2 and 4, this gives 3.
    return ToUnits(0.5F * (manifold.points[0] + manifold.points[count - 1]));
}

}  // namespace

PhysicsWorld::ContactQueue::Event PhysicsWorld::ContactQueue::describe(b2Contact& contact, Contact::Phase phase) {
    const auto side = [](b2Fixture* fixture) {
        return Side{bodyOf(fixture), ToUnits(fixture->GetBody()->GetPosition()),
                    static_cast<int>(fixture->GetUserData().pointer)};
    };
    return {phase, pointOf(contact), side(contact.GetFixtureA()), side(contact.GetFixtureB())};
}

Contact PhysicsWorld::ContactQueue::seenFrom(const Event& event, const Side& own, const Side& other) {
    return {event.phase, *other.body, event.point, own.position, own.element, other.element};
}

void PhysicsWorld::ContactQueue::PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) {
    decide(*contact);
    // Noted on each call, even when no owner was asked, so the recording holds one verdict per
    // PreSolve, in order.
    if (recording) recording->contactsEnabled.push_back(contact->IsEnabled());
}

void PhysicsWorld::ContactQueue::decide(b2Contact& contact) {
    const Body& a = bodyOf(contact.GetFixtureA());
    const Body& b = bodyOf(contact.GetFixtureB());
    const bool reported = a.reportsTouching || b.reportsTouching;
    if (!reported && !a.filtersContacts && !b.filtersContacts) return;

    const Event event = describe(contact, Contact::Phase::touching);
    // One refusal is enough to disable the contact, but the other side is still asked.
    if (a.filtersContacts && !a.Owner().AllowsContact(seenFrom(event, event.a, event.b))) contact.SetEnabled(false);
    if (b.filtersContacts && !b.Owner().AllowsContact(seenFrom(event, event.b, event.a))) contact.SetEnabled(false);
    if (reported) events.push_back(event);
}

void PhysicsWorld::ContactQueue::Deliver() {
    // An owner that changes a body's type ends contacts, which join the queue while it is being read.
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Moved out first: a handler that adds events can make the vector reallocate, which would
        // leave a reference dangling.
        const Event event = std::move(events[i]);
        tell(event, event.a, event.b);
        tell(event, event.b, event.a);
    }
    events.clear();
}

void PhysicsWorld::ContactQueue::tell(const Event& event, const Side& own, const Side& other) {
    // The owner told first may have removed a body, so the second call has to check again.
    if (!own.body || !other.body) return;
    // A touching event is queued when either side wants it, so each side's own flag is looked at
    // here.
    if (event.phase != Contact::Phase::touching) {
        own.body->Owner().Collision(seenFrom(event, own, other));
    } else if (own.body->reportsTouching) {
        own.body->Owner().preCollision(seenFrom(event, own, other));
    }
}

}  // namespace qalam
