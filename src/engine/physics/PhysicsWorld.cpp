#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <chrono>

#include "engine/display/Brush.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/Units.h"

namespace qalam {
namespace {

constexpr float gravity = 9.8F;
constexpr float timeStep = 2 * updateStep;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

/// Keeps the nearest of the fixtures that a ray crosses.
struct ClosestHit final : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float passThrough = -1;
        Body* body = reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
        if (body == ignored) return passThrough;
        hit = {body, ToUnits(point), {normal.x, normal.y}};
        return fraction;
    }

    const Body* ignored = nullptr;
    std::optional<RayHit> hit;
};

template <class Work>
void timed(std::optional<double>& total, Work work) {
    if (!total) return work();
    const auto start = std::chrono::steady_clock::now();
    work();
    *total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

PhysicsWorld::PhysicsWorld()
    : contacts(std::make_unique<ContactQueue>()), world(std::make_unique<b2World>(b2Vec2{0, gravity})) {
    world->SetContactListener(contacts.get());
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
    timed(secondsInBox2d, [&] { world->Step(timeStep, velocityIterations, positionIterations); });
    for (Body* body : bodies) body->showHalfway();
}

std::optional<RayHit> PhysicsWorld::RayCast(Vec2 from, Vec2 to, const Body* ignored) {
    ClosestHit closest;
    closest.ignored = ignored;
    const bool hasLength = b2DistanceSquared(ToMetres(from), ToMetres(to)) > 0;
    if (hasLength) timed(secondsInBox2d, [&] { world->RayCast(&closest, ToMetres(from), ToMetres(to)); });
    return closest.hit;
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
