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

/// What Box2D's walk of its tree tests boxes against, while the nearest hit so far is at `maxFraction`.
b2AABB segmentBox(b2Vec2 p1, b2Vec2 p2, float maxFraction) {
    const b2Vec2 t = p1 + maxFraction * (p2 - p1);
    return {b2Min(p1, t), b2Max(p1, t)};
}

}  // namespace

/// A fixture that a search of the tree found, with the box that the tree keeps for it. The fixture itself is only
/// looked at once a ray comes near that box.
struct NearbyFixture {
    b2AABB box;
    b2Vec2 centre;
    b2Vec2 extents;
    const b2FixtureProxy* proxy;
};

namespace {

// Box2D's own walk of its tree, for one ray among the fixtures that a search of the tree found around all the rays.
// The search visits the tree's leaves in the order that a ray's walk does, so taking them in turn, with the same
// tests on each leaf's box and the same arithmetic, finds the same nearest fixture, ties and all.
std::optional<Meeting> castAmong(std::span<const NearbyFixture> nearby, b2Vec2 p1, b2Vec2 p2, const b2Body* ignored) {
    b2Vec2 direction = p2 - p1;
    direction.Normalize();
    const b2Vec2 across = b2Cross(1.0F, direction);
    const b2Vec2 acrossSize = b2Abs(across);
    b2RayCastInput input{p1, p2, 1};
    b2AABB segment = segmentBox(p1, p2, input.maxFraction);
    std::optional<Meeting> nearest;
    for (const NearbyFixture& each : nearby) {
        if (!b2TestOverlap(each.box, segment)) continue;
        if (b2Abs(b2Dot(across, p1 - each.centre)) - b2Dot(acrossSize, each.extents) > 0) continue;
        b2Fixture* fixture = each.proxy->fixture;
        if (fixture->GetBody() == ignored) continue;
        b2RayCastOutput output;
        if (!fixture->RayCast(&output, input, each.proxy->childIndex)) continue;
        nearest = {fixture, (1.0F - output.fraction) * p1 + output.fraction * p2, output.normal};
        // A ray that starts on a fixture's edge stops there.
        if (output.fraction == 0) break;
        input.maxFraction = output.fraction;
        segment = segmentBox(p1, p2, input.maxFraction);
    }
    return nearest;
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

void PhysicsWorld::RayCasts(std::span<const Ray> rays, const Body* ignored, std::span<std::optional<RayHit>> hits) {
    std::optional<b2AABB> around;
    for (const Ray& ray : rays) {
        const b2Vec2 from = ToMetres(ray.from);
        const b2Vec2 to = ToMetres(ray.to);
        if (b2DistanceSquared(from, to) == 0) continue;
        const b2AABB box = segmentBox(from, to, 1);
        if (around) {
            around->Combine(box);
        } else {
            around = box;
        }
    }
    nearby.clear();
    if (around) gatherNearby(*around);
    const b2Body* ignoredBody = ignored ? ignored->body : nullptr;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const PhysicsRecording::Ray ray{ToMetres(rays[i].from), ToMetres(rays[i].to), numberOf(ignored)};
        hits[i] = b2DistanceSquared(ray.from, ray.to) == 0
                      ? std::nullopt
                      : answer(recording, ray, castAmong(nearby, ray.from, ray.to, ignoredBody));
    }
}

int PhysicsWorld::numberInRecording(const Body* body) const {
    return recording->NumberOf(body ? body->body : nullptr);
}

void PhysicsWorld::gatherNearby(const b2AABB& box) {
    struct Gatherer {
        bool QueryCallback(int proxy) {
            const b2AABB& box = tree.GetFatAABB(proxy);
            nearby.push_back(
                {box, box.GetCenter(), box.GetExtents(), static_cast<const b2FixtureProxy*>(tree.GetUserData(proxy))});
            return true;
        }

        const b2BroadPhase& tree;
        std::vector<NearbyFixture>& nearby;
    } gatherer{world->GetContactManager().m_broadPhase, nearby};
    gatherer.tree.Query(&gatherer, box);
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
