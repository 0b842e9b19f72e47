/*
 * Runs a small world of boxes to check how bodies and their display objects follow each other, how
 * contacts are reported, and what rays meet. Moving an object moves its body, and the simulation
 * moves the object in turn. The ray tests use casting a single ray as the reference for casting
 * several at once, and demand exactly equal answers, also right after bodies have changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "engine/display/Stage.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"

namespace qalam {
namespace {

/// A box that notes its contacts.
struct Crate final : BodyOwner {
    Crate(Stage& stage, PhysicsWorld& world, const Rect& area, BodyType type, bool isSensor = false)
        : object(stage.Add<Group>()) {
        object.SetPosition(area.Centre());
        body.emplace(world, object, *this, type);
        // The polygon is centred on the body's origin because the object stands at the centre of
        // the area. Without bounce a crate comes to rest instead of hopping.
        body->AddElement({.polygon = Corners(Rect::Around({}, area.Size())), .bounce = 0, .isSensor = isSensor});
    }

    void Collision(const Contact& contact) override {
        points.push_back(contact.point);
        // This destroys the body while the world is still reporting its contact.
        if (vanishesOnContact) body.reset();
    }

    DisplayObject& object;
    std::optional<Body> body;
    std::vector<Vec2> points;
    bool vanishesOnContact = false;
};

class PhysicsTest : public testing::Test {
protected:
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * updatesPerSecond); ++i) world.Update();
    }

    // The stage and the world are declared before the crates, so they outlive the bodies that
    // stand in them.
    Stage stage;
    PhysicsWorld world;
    // The floor's top is at 700, so a crate 40 high rests with its centre at 680.
    Crate floor{stage, world, {0, 700, 1000, 50}, BodyType::stationary};
    Crate crate{stage, world, {480, 100, 40, 40}, BodyType::dynamic};
};

TEST_F(PhysicsTest, ABodyIsShownMovingEvenlyInEveryUpdateAndKeepsFallingWhenOnlyItsXIsSet) {
    crate.body->SetGravityScale(0);
    crate.body->SetVelocity({0, 120});
    for (int update = 1; update <= 6; ++update) {
        // At 60 updates a second, a speed of 120 is 2 a step: 122 after the first update and 132
        // after the sixth. Setting x between updates must not disturb that.
        world.Update();
        crate.object.SetX(300);
        EXPECT_NEAR(crate.object.Y(), 120 + 2 * update, 0.01);
    }
    EXPECT_EQ(crate.body->Position().x, 300);
}

TEST_F(PhysicsTest, MovingAStaticBodyWakesWhatRestsOnIt) {
    run(6);
    EXPECT_NEAR(crate.object.Y(), 680, 1);
    // By now the crate has long been at rest. The floor's top drops to 800, so the crate has to
    // wake to reach 780.
    floor.object.Translate({0, 100});
    run(2);
    EXPECT_NEAR(crate.object.Y(), 780, 1);
}

TEST_F(PhysicsTest, ASensorReportsWhereItWasEnteredAndLeftAndIsSeenByRays) {
    Crate gate{stage, world, {400, 300, 200, 20}, BodyType::stationary, true};
    // The ray starts inside the crate at (500, 120) and does not report it; it meets the gate at
    // 300 before the floor at 700.
    const auto hit = world.RayCast(crate.object.Position(), {500, 720});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, &*gate.body);
    // A ray without length meets nothing.
    EXPECT_FALSE(world.RayCast({5, 5}, {5, 5}));
    // From above, the ray would meet the crate first, so this shows that the ignored body is
    // passed over.
    EXPECT_EQ(world.RayCast({500, 0}, {500, 720}, &*crate.body)->body, &*gate.body);

    run(2);
    // One point is for entering and one for leaving. The area checked is the gate widened by 20 at
    // the sides and by 30 above and below.
    ASSERT_EQ(gate.points.size(), 2U);
    for (const Vec2 point : gate.points) EXPECT_TRUE(Rect(380, 270, 240, 80).Contains(point));
}

TEST_F(PhysicsTest, ABodyMayGoInItsOwnContactAndTakeAJointWithIt) {
    Crate rider{stage, world, {480, 60, 40, 40}, BodyType::dynamic};
    // The joint object lives to the end of the test, so it also has to outlast the body it held.
    // The rider then falls on alone and lands where the crate would have.
    const Joint weld(Joint::Kind::weld, *crate.body, *rider.body, {500, 100});
    crate.vanishesOnContact = true;
    run(4);
    EXPECT_FALSE(crate.body);
    EXPECT_NEAR(rider.object.Y(), 680, 1);
}

/// Casts rays four at a time, as the eyes do, with one that has no length, in a fan around each origin, and checks
/// that each answer is the one the ray gets cast alone. Gives how many of them met something.
int expectRaysCastTogetherToSeeWhatEachSeesAlone(PhysicsWorld& world, std::span<const Vec2> origins,
                                                 std::span<const Body* const> ignoredOnes) {
    constexpr int fan = 16;
    constexpr float reach = 400;
    int hits = 0;
    for (const Vec2 origin : origins) {
        for (const Body* ignored : ignoredOnes) {
            for (int turn = 0; turn < fan; turn += 4) {
                std::vector<Ray> rays;
                for (int ray = turn; ray < turn + 4; ++ray) {
                    const float angle = static_cast<float>(ray) * 2 * pi / fan;
                    rays.push_back({origin, origin + Vec2{std::cos(angle), std::sin(angle)} * reach});
                }
                // The ray without length makes a batch of five, so each origin and ignored body
                // gives 20 comparisons, four of them with no length.
                rays.push_back({origin, origin});
                std::vector<std::optional<RayHit>> together(rays.size());
                world.RayCasts(rays, ignored, together);
                for (std::size_t i = 0; i < rays.size(); ++i) {
                    const auto alone = world.RayCast(rays[i].from, rays[i].to, ignored);
                    EXPECT_EQ(alone.has_value(), together[i].has_value()) << origin.x << ", " << origin.y;
                    // A disagreement was reported just above; going on would read an empty result.
                    if (!alone || !together[i]) continue;
                    ++hits;
                    EXPECT_EQ(alone->body, together[i]->body);
                    EXPECT_EQ(alone->position, together[i]->position);
                    EXPECT_EQ(alone->normal, together[i]->normal);
                }
            }
        }
    }
    return hits;
}

// Two crates on the same spot meet a ray at the same point; another ray starts on an edge, or inside a crate.
TEST_F(PhysicsTest, RaysCastTogetherSeeWhatEachSeesAloneTiesAndEdgesIncluded) {
    // From (100, 525) the first ray of the fan runs level and meets both twins at x 200, so both
    // ways of casting must break the tie alike. Of the other origins, (400, 300) is the gate's
    // corner and (715, 200) lies on the wall's top edge.
    Crate twin{stage, world, {200, 500, 50, 50}, BodyType::stationary};
    Crate otherTwin{stage, world, {200, 500, 50, 50}, BodyType::stationary};
    Crate gate{stage, world, {400, 300, 200, 20}, BodyType::stationary, true};
    Crate wall{stage, world, {700, 200, 30, 500}, BodyType::stationary};
    Crate overlapping{stage, world, {690, 400, 60, 60}, BodyType::dynamic};
    run(0.5F);
    const std::vector<Vec2> origins{{500, 0},   {400, 300}, {500, 310}, {480, 100}, {700, 450}, {715, 200},
                                    {300, 690}, {500, 120}, {600, 320}, {100, 525}, {1100, 650}};
    const Body* const ignoredOnes[] = {nullptr, &*crate.body, &*gate.body};
    // The count of hits guards against agreement that means nothing because the rays miss: 11
    // origins with 3 ignored bodies make 660 comparisons.
    EXPECT_GT(expectRaysCastTogetherToSeeWhatEachSeesAlone(world, origins, ignoredOnes), 100);
}

// Between one animal's eyes and the next, bodies are nudged, lifted, turned, carried off, made and removed.
TEST_F(PhysicsTest, RaysCastTogetherFollowBodiesMovedMadeAndRemovedBetweenThem) {
    Crate wall{stage, world, {700, 400, 30, 300}, BodyType::stationary};
    std::optional<Crate> made;
    run(0.5F);
    const std::vector<Vec2> origins{{480, 300}, {600, 400}, {900, 500}, {300, 650}, {480, 100}};
    const Body* const ignoredOnes[] = {nullptr};
    const auto nudge = [&] { wall.object.Translate({1, 0}); };
    const auto lift = [&] { wall.object.Translate({0, -500}); };
    const auto turn = [&] { wall.object.SetRotation(30); };
    const auto carryOff = [&] { wall.object.SetPosition({300, 400}); };
    const auto make = [&] { made.emplace(stage, world, Rect{560, 560, 80, 80}, BodyType::dynamic); };
    const auto remove = [&] { made.reset(); };
    // The changes add up and run in this order; "removed" needs the crate that "made" put there.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},        {"a nudge", nudge}, {"a lift", lift},    {"a turn", turn},
        {"carried off", carryOff}, {"made", make},     {"removed", remove},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        world.Update();
        // Casting before the change lets the world keep whatever it prepares for rays. No update
        // runs between the change and the next cast, so anything kept has to be noticed as stale.
        expectRaysCastTogetherToSeeWhatEachSeesAlone(world, origins, ignoredOnes);
        change();
        EXPECT_GT(expectRaysCastTogetherToSeeWhatEachSeesAlone(world, origins, ignoredOnes), 20);
    }
}

}  // namespace
}  // namespace qalam
