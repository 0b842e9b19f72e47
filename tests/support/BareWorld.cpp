/*
 * Replays recorded physics requests on a plain b2World and compares the outcome with the recorded
 * one. PlayToMark hands each request to the play overload for its type, and rays add their answers
 * to a list as they run. Mismatches then compares the new answers and the body poses at the latest
 * mark, so it belongs after each PlayToMark: with two marks played in a row, the poses of the
 * first go unchecked. Requests name bodies and joints by order of creation, so they must run in
 * the order recorded.
 */
#include "support/BareWorld.h"

namespace qalam {
namespace {

/// The same as the game's: the nearest fixture on the way, except those of one body.
struct Nearest final : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // Box2D takes -1 as leave this fixture out and carry on with the ray at its present
        // length.
        constexpr float passThrough = -1;
        if (fixture->GetBody() == ignored) return passThrough;
        // The user data holds the index plus one, so body 0 is stored as 1 and a body with no data
        // would read as -1.
        const auto body = static_cast<int>(fixture->GetBody()->GetUserData().pointer) - 1;
        hit = {body, point, normal};
        // Returning the fraction clips the ray here, so later reports can only be nearer and the
        // last one kept is the nearest. After a hit at 0.6, one at 0.3 replaces it, and one at 0.8
        // is no longer reported.
        return fraction;
    }

    const b2Body* ignored = nullptr;
    PhysicsRecording::Answer hit;
};

}  // namespace

// The recording is held by reference, here and in the contact listener, so it must outlive this
// object.
BareWorld::BareWorld(const PhysicsRecording& recording) : recording(recording), world(recording.gravity) {
    decisions.enabled = &recording.contactsEnabled;
    world.SetContactListener(&decisions);
    // Room for every recorded answer up front, so that no ray has to wait for the list to grow.
    answers.reserve(recording.answers.size());
}

void BareWorld::PlayToMark() {
    while (next < recording.requests.size()) {
        // The position moves on before the request is played, so the next call resumes just after
        // the mark.
        const PhysicsRecording::Request& request = recording.requests[next++];
        std::visit([&](const auto& each) { play(each); }, request);
        if (std::holds_alternative<PhysicsRecording::Mark>(request)) {
            ++marks;
            return;
        }
    }
}

int BareWorld::Mismatches() {
    int mismatches = 0;
    // The counter lives on between calls, so each answer is compared once. The recording must hold
    // an answer for every ray played.
    for (; answersChecked < answers.size(); ++answersChecked)
        mismatches += answers[answersChecked] != recording.answers[answersChecked];
    if (marksChecked < marks) mismatches += posesAwry();
    marksChecked = marks;
    return mismatches;
}

int BareWorld::posesAwry() {
    // Needs at least one mark played: the count is unsigned and zero would wrap. Mismatches sees
    // to that by calling only when a new mark has come.
    const std::size_t mark = marks - 1;
    const auto* pose = recording.poses.data() + recording.markStarts[mark];
    // A mark's poses end where the next mark's begin, or at the end of the list. With starts 0 and
    // 3 and seven poses, the first mark owns poses 0 to 2 and the second 3 to 6.
    const auto* end = mark + 1 < recording.markStarts.size() ? recording.poses.data() + recording.markStarts[mark + 1]
                                                             : recording.poses.data() + recording.poses.size();
    int awry = 0;
    // Box2D puts each new body at the head of its list, so this walk goes from newest to oldest
    // and the poses must be recorded in that order.
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext(), ++pose) {
        // Bodies beyond the recorded poses count as one mismatch together, and the walk stops
        // before reading past the end.
        if (pose == end) return awry + 1;
        const PhysicsRecording::Pose here{static_cast<int>(body->GetUserData().pointer) - 1, body->GetPosition(),
                                          body->GetAngle()};
        awry += here != *pose;
    }
    // Each pose left without a body counts: five poses against three matching bodies give 2.
    return awry + static_cast<int>(end - pose);
}

void BareWorld::play(const PhysicsRecording::MakeBody& request) {
    b2BodyDef definition;
    definition.type = request.type;
    definition.position = request.position;
    definition.angle = request.angle;
    // Taken before the push, so the first body gets 1 for its index 0, which Nearest and posesAwry
    // undo.
    definition.userData.pointer = bodies.size() + 1;
    bodies.push_back(world.CreateBody(&definition));
}

void BareWorld::play(const PhysicsRecording::AddFixture& request) {
    // Both shapes are declared out here so that the one chosen is still alive when CreateFixture
    // copies it.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef definition;
    if (request.corners.empty()) {
        circle.m_radius = request.radius;
        definition.shape = &circle;
    } else {
        polygon.Set(request.corners.data(), static_cast<int>(request.corners.size()));
        definition.shape = &polygon;
    }
    definition.density = request.density;
    definition.friction = request.friction;
    definition.restitution = request.restitution;
    definition.isSensor = request.isSensor;
    definition.filter = request.filter;
    bodies[request.body]->CreateFixture(&definition);
}

void BareWorld::play(const PhysicsRecording::RemoveBody& request) {
    // The slot stays filled so that later indices hold. Box2D also destroys the joints on this
    // body, so no later request may name the body or those joints.
    world.DestroyBody(bodies[request.body]);
}

void BareWorld::play(const PhysicsRecording::Place& request) {
    bodies[request.body]->SetTransform(request.position, request.angle);
}

void BareWorld::play(const PhysicsRecording::Wake& request) {
    bodies[request.body]->SetAwake(true);
}

void BareWorld::play(const PhysicsRecording::WakeNeighbours& request) {
    // Contacts exist as soon as the fixtures' enlarged boxes overlap, so this can wake bodies that
    // do not quite touch.
    for (b2ContactEdge* edge = bodies[request.body]->GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

void BareWorld::play(const PhysicsRecording::SetVelocity& request) {
    bodies[request.body]->SetLinearVelocity(request.velocity);
}

void BareWorld::play(const PhysicsRecording::SetAngularVelocity& request) {
    bodies[request.body]->SetAngularVelocity(request.velocity);
}

void BareWorld::play(const PhysicsRecording::Impulse& request) {
    b2Body& body = *bodies[request.body];
    // An impulse at a point off the centre also sets the body spinning; either way the last
    // argument wakes it.
    if (request.point) {
        body.ApplyLinearImpulse(request.impulse, *request.point, true);
    } else {
        body.ApplyLinearImpulseToCenter(request.impulse, true);
    }
}

void BareWorld::play(const PhysicsRecording::SetType& request) {
    bodies[request.body]->SetType(request.type);
}

void BareWorld::play(const PhysicsRecording::SetSensor& request) {
    for (b2Fixture* fixture = bodies[request.body]->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // Fixtures with an empty collision mask keep the sensor flag they have.
        if (fixture->GetFilterData().maskBits != 0) fixture->SetSensor(request.sensor);
    }
}

void BareWorld::play(const PhysicsRecording::SetFixedRotation& request) {
    bodies[request.body]->SetFixedRotation(request.fixed);
}

void BareWorld::play(const PhysicsRecording::SetGravityScale& request) {
    bodies[request.body]->SetGravityScale(request.scale);
}

void BareWorld::play(const PhysicsRecording::SetLinearDamping& request) {
    bodies[request.body]->SetLinearDamping(request.damping);
}

void BareWorld::play(const PhysicsRecording::SetSleepingAllowed& request) {
    bodies[request.body]->SetSleepingAllowed(request.allowed);
}

void BareWorld::play(const PhysicsRecording::Join& request) {
    b2Body* first = bodies[request.first];
    b2Body* second = bodies[request.second];
    if (request.weld) {
        b2WeldJointDef definition;
        // Anchors and the reference angle are worked out from where the bodies stand now, so both
        // must already be in place.
        definition.Initialize(first, second, request.anchor);
        joints.push_back(world.CreateJoint(&definition));
    } else {
        b2RevoluteJointDef definition;
        definition.Initialize(first, second, request.anchor);
        joints.push_back(world.CreateJoint(&definition));
    }
}

void BareWorld::play(const PhysicsRecording::Unjoin& request) {
    world.DestroyJoint(joints[request.joint]);
}

void BareWorld::play(const PhysicsRecording::Step& /*request*/) {
    // PreSolve uses up one recorded decision per call during the step, so a step that meets
    // contacts in another order would shift all the later ones.
    world.Step(recording.timeStep, recording.velocityIterations, recording.positionIterations);
}

void BareWorld::play(const PhysicsRecording::Ray& request) {
    Nearest nearest;
    // With a negative index the pointer stays null, which matches no body, so nothing is passed
    // over.
    if (request.ignored >= 0) nearest.ignored = bodies[request.ignored];
    world.RayCast(&nearest, request.from, request.to);
    // A ray that hits nothing still adds its default answer, which keeps the answers level with
    // the recorded ones.
    answers.push_back(nearest.hit);
}

}  // namespace qalam
