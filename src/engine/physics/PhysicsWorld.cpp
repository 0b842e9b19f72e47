#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <limits>

#include "engine/display/Brush.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/FixtureIndex.h"
#include "engine/physics/PhysicsRecording.h"
#include "engine/physics/Units.h"

namespace qalam {

/// Where a ray met a fixture, in Box2D's terms.
struct Meeting {
    b2Fixture* fixture;
    b2Vec2 point;
    b2Vec2 normal;
};

namespace {

constexpr float gravity = 9.8F;
constexpr float timeStep = 2 * updateStep;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
/// Filing a fixture costs about a thirtieth of what the index then saves an animal's eyes, over searching the tree.
constexpr int fixturesLaidOutForASearch = 30;

Body* bodyOf(b2Fixture& fixture) {
    return reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer);
}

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

/// The box around a ray up to `fraction` of its length.
b2AABB segmentBox(b2Vec2 p1, b2Vec2 p2, float fraction) {
    const b2Vec2 t = p1 + fraction * (p2 - p1);
    return {b2Min(p1, t), b2Max(p1, t)};
}

/// Where two fixtures that a ray meets are nearer each other than this share of its length, only the order of Box2D's
/// walk of its tree and the rounding of its tests choose between them. Far more than that rounding, and far less than
/// the fixtures of a scene usually lie apart.
constexpr float sameMeeting = 1e-4F;

/// The nearest fixture that a ray meets, unless another is met so nearly as close that it is not known which.
struct Nearest {
    std::optional<Meeting> meeting;
    bool undecided = false;
};

// Box2D's walk of its tree tests a ray against each fixture whose box the ray crosses, with the same tests as here,
// and keeps the nearest one that it meets. Where a ray meets a fixture does not depend on what it met before, so the
// fixtures may be taken in any order, as long as the nearest stands clear of the next. Boxes beyond the nearest so far
// and that margin cannot hold either.
Nearest nearestAmong(std::span<const NearbyFixture> nearby, b2Vec2 p1, b2Vec2 p2, const b2Body* ignored) {
    b2Vec2 direction = p2 - p1;
    direction.Normalize();
    const b2Vec2 across = b2Cross(1.0F, direction);
    const b2Vec2 acrossSize = b2Abs(across);
    const b2RayCastInput input{p1, p2, 1};
    b2AABB segment = segmentBox(p1, p2, 1);
    constexpr float none = std::numeric_limits<float>::infinity();
    float nearestFraction = none;
    float nextFraction = none;
    Nearest nearest;
    for (const NearbyFixture& each : nearby) {
        if (!b2TestOverlap(each.box, segment)) continue;
        if (b2Abs(b2Dot(across, p1 - each.centre)) - b2Dot(acrossSize, each.extents) > 0) continue;
        if (each.body == ignored) continue;
        b2Fixture* fixture = each.fixture;
        b2RayCastOutput output;
        if (!fixture->RayCast(&output, input, each.child)) continue;
        if (output.fraction < nearestFraction) {
            nextFraction = std::exchange(nearestFraction, output.fraction);
            nearest.meeting = {fixture, (1.0F - output.fraction) * p1 + output.fraction * p2, output.normal};
            segment = segmentBox(p1, p2, std::min(1.0F, nearestFraction + sameMeeting));
        } else {
            nextFraction = std::min(nextFraction, output.fraction);
        }
    }
    nearest.undecided = nearest.meeting && nextFraction - nearestFraction <= sameMeeting;
    return nearest;
}

/// The tree's own record of a part of a fixture. Box2D keeps these out of reach, but hands out the box that heads each.
const b2FixtureProxy& proxyOf(const b2Fixture& fixture, int child) {
    return *reinterpret_cast<const b2FixtureProxy*>(&fixture.GetAABB(child));
}

template <class Visit>
void forEachProxy(const b2Body& body, Visit visit) {
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) visit(proxyOf(*fixture, child));
    }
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
      world(std::make_unique<b2World>(b2Vec2{0, gravity})),
      index(std::make_unique<FixtureIndex>()) {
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
    searchesLastUpdate = std::exchange(searchesThisUpdate, 0);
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
    treeChanged();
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
    return answer(recording, ray, walkTree(ray.from, ray.to, ignored));
}

std::optional<Meeting> PhysicsWorld::walkTree(b2Vec2 from, b2Vec2 to, const Body* ignored) const {
    ClosestHit closest;
    closest.ignored = ignored;
    world->RayCast(&closest, from, to);
    return closest.hit;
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
        if (b2DistanceSquared(ray.from, ray.to) == 0) {
            hits[i] = std::nullopt;
            continue;
        }
        const Nearest nearest = nearestAmong(nearby, ray.from, ray.to, ignoredBody);
        hits[i] = answer(recording, ray, nearest.undecided ? walkTree(ray.from, ray.to, ignored) : nearest.meeting);
    }
}

// Box2D leaves a fixture's box in the tree as it is while the fixture stays inside it, and most placing is only a
// small turn or nudge.
void PhysicsWorld::transform(b2Body& body, b2Vec2 position, float angle) {
    body.SetTransform(position, angle);
    if (!indexHolds) return;
    const b2BroadPhase& tree = world->GetContactManager().m_broadPhase;
    forEachProxy(body, [&](const b2FixtureProxy& proxy) {
        if (!index->Move(proxy.proxyId, tree.GetFatAABB(proxy.proxyId))) treeChanged();
    });
}

int PhysicsWorld::numberInRecording(const Body* body) const {
    return recording->NumberOf(body ? body->body : nullptr);
}

void PhysicsWorld::gatherNearby(const b2AABB& box) {
    const b2BroadPhase& tree = world->GetContactManager().m_broadPhase;
    ++searchesThisUpdate;
    if (!indexHolds && layingOutPays()) {
        index->Rebuild(tree);
        indexHolds = true;
    }
    if (indexHolds) {
        index->Gather(box, nearby);
    } else {
        SearchTree(tree, box, nearby);
    }
}

// A scene that keeps changing the tree between one animal's eyes and the next has the tree itself searched, once
// too few eyes are left to look in this update to pay for laying it out again. The last update tells how many look.
bool PhysicsWorld::layingOutPays() const {
    const int searchesLeft = searchesLastUpdate - searchesThisUpdate + 1;
    return searchesLeft * fixturesLaidOutForASearch >= index->Size();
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
