/*
 * Goes through the block records themselves instead of a fixed list of names, so a newly added
 * animal or jumpable block is tested too. Each is put into the world, watched or pushed, and
 * marked for destruction before the next comes. One test sorts animals into flyers, hoppers and
 * walkers and holds each group to its own limits; the others bound how far an impulse carries
 * animals and blocks.
 */
#include "support/WorldFixture.h"

namespace qalam {
namespace {

constexpr float screenWidth = 1024;

/// Where something has been while it was watched.
struct Trail {
    // Y grows downwards, so lowest keeps the greatest Y and highest the smallest. Each starts at
    // the far end of its range: feet that never rise above the ground leave highest at groundY.
    float lowest = 0;
    float highest = groundY;
    float distance = 0;
    int hops = 0;
};

class LocomotionTest : public WorldFixture {
protected:
    const BlockList& animals() { return GetContext().blockTypes.OfClass(classes::animal); }

    /// The records whose kind is a creature, whatever classes they list.
    std::size_t creatureRecords() {
        return std::ranges::count_if(GetContext().blockTypes.List(), [&](const BlockType& record) {
            return Animal::From(*GetGame().CreateEntity(record.type)) != nullptr;
        });
    }

    /// Keeps the animal awake meanwhile. The heights are those of its feet.
    Trail watch(Animal& animal, float seconds) {
        Trail trail;
        const int jumpsBefore = TimesPlayed("boing");
        // Only whole seconds count, as the cast comes before the multiplication: 9.5 would be
        // watched as 9.
        for (int update = 0; update < static_cast<int>(seconds) * updatesPerSecond; ++update) {
            const float x = animal.X();
            animal.wakeUp();
            LookAt(x);
            Step();
            // Steps are added up one by one, so an animal that turns back still gains distance.
            trail.distance += animal.DistanceInX(x);
            trail.lowest = std::max(trail.lowest, animal.Y() + animal.Radius());
            trail.highest = std::min(trail.highest, animal.Y() + animal.Radius());
        }
        trail.hops = TimesPlayed("boing") - jumpsBefore;
        return trail;
    }

    /// How far it goes before it is back on the ground at no more than that speed.
    float carry(Entity& thing, Vec2 impulse, float settledSpeed) {
        const Vec2 start = thing.Position();
        thing.body->ApplyImpulse(impulse);
        // Without this head start the wait could end at once, with the thing still where it began.
        // The height in the condition keeps the slow top of a high arc from counting as settled.
        Run(0.2F);
        EXPECT_TRUE(RunUntil(6, [&] { return thing.Y() > start.y - 50 && thing.speed.Length() < settledSpeed; }));
        return thing.DistanceInX(start.x);
    }
};

TEST_F(LocomotionTest, EveryWalkerCoversGroundEveryHopperHopsAndEveryFlyerStaysUp) {
    ASSERT_FALSE(animals().empty());
    // A creature whose record left out the animal class would be skipped by the loop; the counts
    // then differ and the test stops here.
    ASSERT_EQ(animals().size(), creatureRecords());
    for (const BlockType* record : animals()) {
        SCOPED_TRACE(record->type.Text());
        HoldHour(record->type == "owl" || record->type == "lion" ? 23.5F : 8);
        // The hoopoe gets about on foot, and the ants set off half a screen to the left.
        const bool flies = record->classes.Has(classes::flyer) && record->type != "hoopoe";
        auto& animal = dynamic_cast<Animal&>(flies ? PutAt(record->type, {2000, 400}) : Put(record->type, 2000));
        Run(0.5F);
        const Trail trail = watch(animal, flies ? 4 : 9);
        if (flies) {
            EXPECT_LT(trail.lowest, groundY - 20);
            EXPECT_GT(trail.highest, 0);
            EXPECT_GT(trail.distance, 40);
        } else if (!animal.persistent.canWalk) {
            EXPECT_GE(trail.hops, 1);
            EXPECT_LT(trail.highest, groundY - 8);
            EXPECT_GT(trail.distance, 40);
        } else {
            EXPECT_GT(trail.distance, 100);
            EXPECT_GT(trail.highest, groundY - 30);
        }
        animal.destroy = true;
    }
}

TEST_F(LocomotionTest, AHurledAnimalGetsItsFeetWithinAboutAScreen) {
    constexpr Vec2 gorillasToss{100, -100};
    for (const BlockType* record : animals()) {
        if (record->classes.Has(classes::flyer) || record->type == "ant") continue;
        SCOPED_TRACE(record->type.Text());
        Animal& animal = PutAnimal(record->type, 600);
        Run(0.1F);
        // The limit is 1.2 * 1024 = 1228.8.
        EXPECT_LT(carry(animal, gorillasToss, 160), 1.2F * screenWidth);
        animal.destroy = true;
    }
}

TEST_F(LocomotionTest, AButtedBlockComesToRestWithinAboutAScreen) {
    constexpr Vec2 gazellesButt{200, -100};
    for (const BlockType* record : GetContext().blockTypes.OfClass(classes::jumpable)) {
        SCOPED_TRACE(record->type.Text());
        Entity& block = Put(record->type, 600);
        Run(0.5F);
        EXPECT_LT(carry(block, gazellesButt, 20), 1.2F * screenWidth);
        block.destroy = true;
    }
}

}  // namespace
}  // namespace qalam
