#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "engine/display/Brush.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/PhysicsRecording.h"
#include "engine/physics/Units.h"

namespace qalam {
namespace {

constexpr float gravity = 9.8F;
constexpr float timeStep = 2 * updateStep;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

Body* bodyOf(b2Fixture& fixture) {
    return reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer);
}

/// Where a ray met a fixture, in Box2D's terms.
struct Meeting {
    b2Fixture* fixture;
    b2Vec2 point;
    b2Vec2 normal;
};

/// Keeps the nearest of the fixtures that a ray crosses.
struct ClosestHit final : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float passThrough = -1;
        if (bodyOf(*fixture) == ignored) return passThrough;
        hit = {fixture, point, normal};
        return fraction;
    }

    const Body* ignored = nullptr;
    std::optional<Meeting> hit;
};

/// Writes the ray and its answer down when there is a recording, and gives the answer in the world's units.
std::optional<RayHit> answer(PhysicsRecording* recording, const PhysicsRecording::Ray& ray,
                             const std::optional<Meeting>& hit) {
    if (recording) {
        recording->requests.emplace_back(ray);
        PhysicsRecording::Answer& answer = recording->answers.emplace_back();
        if (hit) answer = {recording->NumberOf(hit->fixture->GetBody()), hit->point, hit->normal};
    }
    if (!hit) return std::nullopt;
    return RayHit{bodyOf(*hit->fixture), ToUnits(hit->point), {hit->normal.x, hit->normal.y}};
}

std::vector<Vec2> outlineOf(const b2Fixture& fixture) {
    constexpr int circleSteps = 24;
    std::vector<Vec2> points;
    const auto add = [&](b2Vec2 local) { points.push_back(ToUnits(fixture.GetBody()->GetWorldPoint(local))); };
    if (fixture.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
        for (int i = 0; i <= polygon.m_count; ++i) add(polygon.m_vertices[i % polygon.m_count]);
        return points;
    }
    add({0, 0});
    for (int i = 0; i <= circleSteps; ++i) {
        add(fixture.GetShape()->m_radius * b2Rot(2 * pi * static_cast<float>(i) / circleSteps).GetXAxis());
    }
    return points;
}

}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsRecording* recording)
    : recording(recording),
      contacts(std::make_unique<ContactQueue>(this->recording)),
      world(std::make_unique<b2World>(b2Vec2{0, gravity})) {
    world->SetContactListener(contacts.get());
    if (recording) {
        *recording = {.gravity = world->GetGravity(),
                      .timeStep = timeStep,
                      .velocityIterations = velocityIterations,
                      .positionIterations = positionIterations};
    }
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Update() {
    isHalfway = !isHalfway;
    if (isHalfway) {
        step();
    } else {
        for (Body* body : bodies) {
            if (std::exchange(body->isBehind, false)) body->show(body->current);
        }
    }
    contacts->Deliver();
}

void PhysicsWorld::step() {
    if (recording) recording->requests.emplace_back(PhysicsRecording::Step{});
    world->Step(timeStep, velocityIterations, positionIterations);
    for (Body* body : bodies) body->showHalfway();
}

void PhysicsWorld::MarkRecording() {
    if (!recording) return;
    recording->requests.emplace_back(PhysicsRecording::Mark{});
    recording->markStarts.push_back(recording->poses.size());
    for (const b2Body* body = world->GetBodyList(); body; body = body->GetNext())
        recording->poses.push_back({recording->NumberOf(body), body->GetPosition(), body->GetAngle()});
}

std::optional<RayHit> PhysicsWorld::RayCast(Vec2 from, Vec2 to, const Body* ignored) {
    const PhysicsRecording::Ray ray{ToMetres(from), ToMetres(to), numberOf(ignored)};
    if (b2DistanceSquared(ray.from, ray.to) == 0) return std::nullopt;
    ClosestHit closest;
    closest.ignored = ignored;
    world->RayCast(&closest, ray.from, ray.to);
    return answer(recording, ray, closest.hit);
}

int PhysicsWorld::numberOf(const Body* body) const {
    return recording ? recording->NumberOf(body ? body->body : nullptr) : -1;
}

void PhysicsWorld::DrawOutlines(Brush& brush) const {
    constexpr float lineWidth = 2;
    constexpr Color awake{255, 120, 0};
    constexpr Color resting{0, 160, 60};
    constexpr Color sensor{60, 90, 255};
    for (const Body* body : bodies) {
        for (const b2Fixture* fixture = body->body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const Color solid = body->body->IsAwake() ? awake : resting;
            brush.Stroke(outlineOf(*fixture), lineWidth, fixture->IsSensor() ? sensor : solid);
        }
    }
}

}  // namespace qalam
