/*
 * Ties a Box2D body to the display object it carries. Setters pass their change on to Box2D and,
 * while the world is being recorded, also note it as a request. Poses travel both ways: place
 * pushes a new one into the simulation, and showHalfway fetches the solved one and shows the
 * object midway to it. The current pose is in units and degrees, while Box2D works in metres and
 * radians, so values are converted at each crossing.
 */
#include "engine/physics/Body.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/display/DisplayObject.h"
#include "engine/physics/PhysicsRecording.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Units.h"

namespace qalam {
namespace {

b2BodyType toBox2d(BodyType type) {
    if (type == BodyType::dynamic) return b2_dynamicBody;
    return type == BodyType::kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

// Does nothing unless the world is being recorded. It looks up the body's number, so it may only
// run after the constructor has registered that number and before the destructor erases it.
template <class Request, class... Values>
void Body::record(Values... values) const {
    if (PhysicsRecording* recording = world.recording)
        recording->requests.emplace_back(Request{recording->NumberOf(body), std::move(values)...});
}

Body::Body(PhysicsWorld& world, DisplayObject& carried, BodyOwner& owner, BodyType type)
    : world(world), object(carried), owner(owner), current{carried.Position(), carried.Rotation()} {
    b2BodyDef definition;
    definition.type = toBox2d(type);
    definition.position = ToMetres(current.position);
    // solvedAngle keeps the very value given to Box2D, so that showHalfway can tell by comparison
    // whether a step turned the body.
    definition.angle = solvedAngle = Radians(current.rotation);
    // The contact queue gets from a fixture back to this object through this pointer, so a Body
    // must stay at one address.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body = world.world->CreateBody(&definition);
    if (PhysicsRecording* recording = world.recording) {
        recording->bodyNumbers[body] = recording->bodiesMade++;
        recording->requests.emplace_back(
            PhysicsRecording::MakeBody{definition.type, definition.position, definition.angle});
    }
    world.bodies.push_back(this);
    carried.body = this;
}

Body::~Body() {
    Expire();
    // Walks the contact list, which DestroyBody empties, so it has to come first.
    wakeNeighbours();
    if (object) object->body = nullptr;
    std::erase(world.bodies, this);
    if (PhysicsRecording* recording = world.recording) {
        record<PhysicsRecording::RemoveBody>();
        recording->bodyNumbers.erase(body);
    }
    world.world->DestroyBody(body);
    world.treeChanged();
}

void Body::AddElement(const BodyElement& element) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    std::vector<b2Vec2> corners;
    b2FixtureDef definition;
    if (element.radius > 0) {
        circle.m_radius = element.radius / unitsPerMetre;
        definition.shape = &circle;
    } else {
        for (const Vec2 corner : element.polygon) corners.push_back(ToMetres(corner));
        Require(corners.size() >= 3 && corners.size() <= b2_maxPolygonVertices, "a polygon needs 3 to 8 corners");
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
        definition.shape = &polygon;
    }
    definition.density = element.density;
    definition.friction = element.friction;
    definition.restitution = element.bounce;
    definition.isSensor = element.isSensor;
    definition.filter.categoryBits = element.filter.categoryBits;
    definition.filter.maskBits = element.filter.maskBits;
    // The first element gets 1, and the contact queue reads the number back for Contact.
    definition.userData.pointer = ++elementCount;
    body->CreateFixture(&definition);
    world.treeChanged();
    // A circle is noted with no corners and a polygon with the unused circle's radius of 0, which
    // tells the two apart. The corners can be moved away by now, as the polygon has its own copy.
    record<PhysicsRecording::AddFixture>(circle.m_radius, std::move(corners), definition.density, definition.friction,
                                         definition.restitution, definition.isSensor, definition.filter);
}

Vec2 Body::Velocity() const {
    return ToUnits(body->GetLinearVelocity());
}

void Body::SetVelocity(Vec2 velocity) {
    record<PhysicsRecording::SetVelocity>(ToMetres(velocity));
    // Box2D wakes a sleeping body for any velocity but zero, so Stop wakes nothing.
    body->SetLinearVelocity(ToMetres(velocity));
}

float Body::AngularVelocity() const {
    return Degrees(body->GetAngularVelocity());
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    record<PhysicsRecording::SetAngularVelocity>(Radians(degreesPerSecond));
    body->SetAngularVelocity(Radians(degreesPerSecond));
}

void Body::Stop() {
    SetVelocity({});
    SetAngularVelocity(0);
}

void Body::ApplyImpulse(Vec2 impulse) {
    // An impulse is already in kg·m/s and is not scaled; only a point needs converting to metres.
    // The empty point stands for the centre of mass.
    record<PhysicsRecording::Impulse>(b2Vec2{impulse.x, impulse.y}, std::optional<b2Vec2>());
    body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Body::ApplyImpulse(Vec2 impulse, Vec2 point) {
    record<PhysicsRecording::Impulse>(b2Vec2{impulse.x, impulse.y}, std::optional(ToMetres(point)));
    body->ApplyLinearImpulse({impulse.x, impulse.y}, ToMetres(point), true);
}

BodyType Body::Type() const {
    if (body->GetType() == b2_dynamicBody) return BodyType::dynamic;
    return body->GetType() == b2_kinematicBody ? BodyType::kinematic : BodyType::stationary;
}

void Body::SetType(BodyType type) {
    if (type == Type()) return;
    // Box2D drops the body's contacts when its type changes, and the list of neighbours with them.
    wakeNeighbours();
    record<PhysicsRecording::SetType>(toBox2d(type));
    body->SetType(toBox2d(type));
    world.treeChanged();
}

bool Body::IsSensor() const {
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (!fixture->IsSensor()) return false;
    }
    // Also the answer for a body without elements.
    return true;
}

void Body::SetSensor(bool sensor) {
    record<PhysicsRecording::SetSensor>(sensor);
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->GetFilterData().maskBits != 0) fixture->SetSensor(sensor);
    }
}

bool Body::IsFixedRotation() const {
    return body->IsFixedRotation();
}

void Body::SetFixedRotation(bool fixed) {
    record<PhysicsRecording::SetFixedRotation>(fixed);
    body->SetFixedRotation(fixed);
}

float Body::GravityScale() const {
    return body->GetGravityScale();
}

void Body::SetGravityScale(float scale) {
    // Box2D does not wake a body for a new scale, so one that is asleep would stay hanging where
    // it is.
    if (scale != GravityScale()) {
        record<PhysicsRecording::Wake>();
        body->SetAwake(true);
    }
    record<PhysicsRecording::SetGravityScale>(scale);
    body->SetGravityScale(scale);
}

void Body::SetLinearDamping(float damping) {
    record<PhysicsRecording::SetLinearDamping>(damping);
    body->SetLinearDamping(damping);
}

bool Body::IsSleepingAllowed() const {
    return body->IsSleepingAllowed();
}

void Body::SetSleepingAllowed(bool allowed) {
    record<PhysicsRecording::SetSleepingAllowed>(allowed);
    body->SetSleepingAllowed(allowed);
}

void Body::place(std::optional<float> x, std::optional<float> y, std::optional<float> rotation) {
    const Pose wanted{{x.value_or(current.position.x), y.value_or(current.position.y)},
                      rotation.value_or(current.rotation)};
    // Setting an object to where it already is wakes neither the body nor its neighbours.
    if (wanted == current) return;
    current = wanted;
    solvedAngle = Radians(current.rotation);
    record<PhysicsRecording::Place>(ToMetres(current.position), solvedAngle);
    world.transform(*body, ToMetres(current.position), solvedAngle);
    record<PhysicsRecording::Wake>();
    body->SetAwake(true);
    wakeNeighbours();
}

void Body::wakeNeighbours() {
    record<PhysicsRecording::WakeNeighbours>();
    // The list also holds pairs whose bounding boxes merely overlap, so bodies close by may wake
    // too.
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

// What the step left alone keeps its exact value, so that the trip through metres and radians never moves a body.
void Body::showHalfway() {
    const Pose before = current;
    if (body->GetPosition() != ToMetres(current.position)) current.position = ToUnits(body->GetPosition());
    if (body->GetAngle() != solvedAngle) current.rotation = Degrees(solvedAngle = body->GetAngle());
    isBehind = current != before;
    // From x 100 to 110 the object is shown at 105, while Position already gives 110. Angles can
    // be averaged plainly because Box2D does not wrap them: 350 and 370 give 360.
    if (isBehind) show({Lerp(before.position, current.position, 0.5F), (before.rotation + current.rotation) / 2});
}

void Body::show(const Pose& pose) {
    if (!object) return;
    // The fields are written directly, so this does not come back as a call to place.
    object->position = pose.position;
    object->rotation = pose.rotation;
}

}  // namespace qalam
