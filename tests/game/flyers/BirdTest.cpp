/*
 * Plays scenes with owls, falcons, hoopoes and hummingbirds and checks their moods, their flight
 * and what they carry. A scene puts birds and other entities into the fixture's world, holds the
 * hour or weather where that matters, and waits for a mood or a position within a time limit. The
 * limits are wide because each scene runs with several seeds. A load replaces the entities, so
 * scenes that save fetch their birds again by type.
 */
#include "game/entities/Bird.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

constexpr Vec2 besideHomeTree{3500, 384};
constexpr Hour night = 23;

/// Each scene is played with several seeds, since a bird chooses its own way.
class BirdTest : public SeededWorldFixture {
protected:
    // The cast throws std::bad_cast if the type is not made as a bird, which fails the test at
    // once instead of handing on a null.
    Bird& release(const Name& type, Vec2 position = midAir) { return dynamic_cast<Bird&>(PutAt(type, position)); }
    Bird& find(const Name& type) { return dynamic_cast<Bird&>(*Find(type)); }
    bool isTaken(const Entity& entity, float seconds) {
        return RunUntil(seconds, [&] { return static_cast<bool>(entity.carrier); });
    }

    // Opens all levels before the owl is released beside the home tree. The extra second after it
    // falls asleep lets it settle, since callers compare its position later.
    Bird& owlAsleepInTheHomeTree() {
        OpenAllLevels();
        Bird& owl = release("owl", besideHomeTree);
        EXPECT_TRUE(ComesToFeel(owl, moods::sleeping, 15));
        Run(1);
        return owl;
    }

    /// The snail sleeps at night, so it is still there when the owl comes by.
    Entity& snailInTheOwlsTalons() {
        // Night is held before the snail is put down, so that it has no waking time in which to
        // wander off.
        HoldHour(night);
        Entity& snail = Put("snail", 1300);
        release("owl");
        EXPECT_TRUE(isTaken(snail, 60));
        return snail;
    }
};

// The end of the range is left out, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, BirdTest, testing::Range(1, 4), testing::PrintToStringParamName());

TEST_P(BirdTest, TheOwlSleepsInTheHomeTreeThroughASaveAndFliesAtDusk) {
    // The position is copied, as the owl it came from is replaced by the load.
    const Vec2 perched = owlAsleepInTheHomeTree().Position();
    EXPECT_LT(perched.y, 450);
    SaveAndLoad();
    Run(3);
    Bird& owl = find("owl");
    EXPECT_EQ(owl.mood, moods::sleeping);
    EXPECT_LT((owl.Position() - perched).Length(), 1);

    HoldHour(night);
    ASSERT_TRUE(ComesToFeel(owl, moods::flying, 3));
    EXPECT_EQ(owl.body->GravityScale(), 1);
    EXPECT_TRUE(RunUntil(15, [&] { return (owl.Position() - perched).Length() > 100; }));
}

TEST_P(BirdTest, AtItsSleepyHoursAFrightenedBirdMakesForAPerchAtOnce) {
    Bird& owl = owlAsleepInTheHomeTree();
    owl.Frighten();
    Step();
    EXPECT_EQ(owl.body->GravityScale(), 1);
    // Its mood may be flying for a moment, but at its sleepy hour it must turn to something else
    // within a tenth of a second.
    EXPECT_TRUE(RunUntil(0.1F, [&] { return owl.mood != moods::flying; }));
    EXPECT_TRUE(ComesToFeel(owl, moods::sleeping, 1));

    Bird& flying = release("falcon");
    HoldHour(night);
    ASSERT_TRUE(ComesToFeel(flying, moods::perching, 1));
    Run(0.5F);
    flying.Frighten();
    Step();
    // A bird already on its way to a perch is not put off by a fright.
    EXPECT_EQ(flying.mood, moods::perching);
}

TEST_P(BirdTest, ABirdWithNoPerchSleepsSoundlyOnTheGround) {
    ASSERT_TRUE(ComesToFeel(release("owl"), moods::sleeping, 10));
    SaveAndLoad();
    // Expecting false here means that it sleeps through all 3 s. The owl is looked up anew in each
    // update.
    EXPECT_FALSE(RunUntil(3, [&] { return find("owl").mood != moods::sleeping; }));
}

TEST_P(BirdTest, TheOwlCarriesASmallAnimalThroughASaveAndDropsIt) {
    snailInTheOwlsTalons();
    Run(2);
    SaveAndLoad();
    Run(0.5F);
    Entity& snail = *Find("snail");
    // Both sides were made by the load, so this shows that the link between them was restored and
    // not just that the snail is near.
    ASSERT_TRUE(snail.carrier.Is(find("owl")));
    EXPECT_TRUE(snail.IsNear(find("owl"), {15, 40}));
    ASSERT_TRUE(RunUntil(15, [&] { return !snail.carrier; }));
    // Position plus radius is the snail's lower edge, as y grows downwards.
    EXPECT_TRUE(RunUntil(3, [&] { return std::abs(snail.Y() + snail.Radius() - groundY) < 2; }));
}

TEST_P(BirdTest, TheOwlLetsGoAtDawn) {
    Entity& snail = snailInTheOwlsTalons();
    HoldHour(6);
    EXPECT_TRUE(RunUntil(0.2F, [&] { return !snail.carrier; }));
}

TEST_P(BirdTest, ASleeperWhoseTreeIsTakenAwayComesDownToTheGround) {
    Entity& tree = Put("tree", 1100);
    Step();
    Bird& owl = release("owl", tree.perch->GetGamePosition() - Vec2{60, 120});
    ASSERT_TRUE(ComesToFeel(owl, moods::sleeping, 15));
    // Makes sure that it sleeps in this tree, or taking the tree away would test nothing.
    ASSERT_TRUE(owl.lastPerch.Is(tree));
    tree.destroy = true;
    // Being asleep is not enough, as it still is when the tree goes; it must be asleep and within
    // 40 units of the ground.
    EXPECT_TRUE(RunUntil(10, [&] { return owl.mood == moods::sleeping && owl.Y() > groundY - 40; }));
}

TEST_P(BirdTest, ATappedOwlLetsGoAndFallsForAMoment) {
    Entity& snail = snailInTheOwlsTalons();
    Bird& owl = find("owl");
    Run(3);
    owl.Clicked();
    // No update runs in between, so the tap itself must let go of the snail.
    EXPECT_FALSE(snail.carrier);
    // Falling shows as a positive vertical speed. An owl that was low may have landed already, so
    // that counts too.
    EXPECT_TRUE(RunUntil(1.5F, [&] { return owl.speed.y > 40 || owl.Ground(); }));
    EXPECT_TRUE(RunUntil(20, [&] { return owl.speed.y < -40; }));
}

TEST_P(BirdTest, TheFalconClimbsDivesAndPullsOutAboveTheGround) {
    Bird& falcon = release("falcon");
    ASSERT_TRUE(ComesToFeel(falcon, moods::diving, 12));
    EXPECT_LT(falcon.Y(), 200);
    ASSERT_TRUE(ComesToFeel(falcon, moods::flying, 3));
    // It goes back to flying while still falling fast, so the pull-out comes after the change of
    // mood; the next check gives it 2 s in which it must not touch the ground.
    EXPECT_GT(falcon.speed.y, 300);
    EXPECT_FALSE(RunUntil(2, [&] { return falcon.Ground(); }));
}

TEST_P(BirdTest, ATappedFalconDivesFromWhereItIsUnlessThatIsTooLow) {
    // Each pair holds the height of the tap and that of the dive. At 350 it dives on the spot; at
    // 550 it first climbs to 200, since a smaller y is higher.
    for (const auto& [tappedAt, divesAt] : {std::pair(350.0F, 350.0F), std::pair(550.0F, 200.0F)}) {
        Bird& falcon = release("falcon", {centreX, tappedAt});
        falcon.Clicked();
        ASSERT_TRUE(ComesToFeel(falcon, moods::diving, 5));
        EXPECT_NEAR(falcon.Y(), divesAt, 5);
    }
}

TEST_P(BirdTest, TheFalconStoopsOnMeat) {
    const Ref<> steak = Put("steak", 1250);
    release("falcon", {centreX, 500});
    EXPECT_TRUE(RunUntil(45, [&] { return !steak; }));
}

TEST_P(BirdTest, TheHoopoeTakesAGemToTheCaveThroughASaveAndLeavesItThere) {
    OpenAllLevels();
    PutAnimal("hoopoe", 13800);
    ASSERT_TRUE(isTaken(Put("ruby", 14000), 10));
    Run(2);
    SaveAndLoad();
    Entity& ruby = *Find("ruby");
    ASSERT_TRUE(ruby.carrier);
    ASSERT_TRUE(RunUntil(40, [&] { return !ruby.carrier; }));
    EXPECT_NEAR(ruby.X(), 15600, 100);
    EXPECT_FALSE(find("hoopoe").persistent.isFlyer);

    // The ruby now lies where the first hoopoe left it. A second one beside it must leave it
    // alone, or gems would be carried to the cave again and again.
    PutAnimal("hoopoe", 15450);
    EXPECT_FALSE(isTaken(ruby, 12));
}

TEST_P(BirdTest, TheHoopoesErrandEndsWithATapOrWhenEitherGoes) {
    OpenAllLevels();
    const std::function<void(Entity&, Entity&)> endings[] = {
        [](Entity& hoopoe, Entity& /*gem*/) { hoopoe.Clicked(); },
        [](Entity& hoopoe, Entity& /*gem*/) { hoopoe.destroy = true; },
        [](Entity& /*hoopoe*/, Entity& gem) { gem.destroy = true; },
    };
    for (const auto& end : endings) {
        // Either may be removed by the ending, so both are held by references that turn false when
        // their entity goes.
        const Ref<Animal> hoopoe = PutAnimal("hoopoe", 1100);
        const Ref<> gem = Put("emerald", 1300);
        ASSERT_TRUE(isTaken(*gem, 10));
        Run(1);
        end(*hoopoe, *gem);
        Run(0.1F);
        // A gem that has gone and one that lies free both pass.
        EXPECT_FALSE(gem && gem->carrier);
        EXPECT_TRUE(RunUntil(12, [&] { return !hoopoe || (hoopoe->Ground() && !hoopoe->persistent.isFlyer); }));
        // Clears the world, so that the next ending starts with one hoopoe and one gem.
        GetGame().EffectEntities([](Entity& entity) { entity.destroy = true; });
    }
}

TEST_P(BirdTest, TheHoopoeFliesUpFromAPredatorAndWalksAgain) {
    HoldHour(20.5F);
    Animal& hoopoe = PutAnimal("hoopoe", 1100);
    PutAnimal("scorpion", 1400, -1);
    ASSERT_TRUE(RunUntil(8, [&] { return hoopoe.Y() < 550; }));
    EXPECT_EQ(hoopoe.sprite->AnimationName(), Name("flight"));
    EXPECT_TRUE(RunUntil(12, [&] { return hoopoe.Ground() && hoopoe.mood == moods::normal; }));
}

TEST_P(BirdTest, TheHummingbirdHoversAtTheLavendersBlossoms) {
    Entity& lavender = Put("lavenders", 1300);
    Bird& bird = release("hummingbird");
    ASSERT_TRUE(ComesToFeel(bird, moods::hover, 40));
    Run(2);
    EXPECT_FALSE(RunUntil(1.5F, [&] { return bird.Ground() || !bird.IsNear(lavender, {80, 100}); }));
}

TEST_P(BirdTest, TheHummingbirdSitsOutTheRain) {
    OpenAllLevels();
    Bird& bird = release("hummingbird", besideHomeTree);
    GetGame().SetWeather(weathers::rain);
    ASSERT_TRUE(ComesToFeel(bird, moods::perched, 15));
    // Waits the full 5 s to see that it stays put while it rains.
    EXPECT_FALSE(ComesToFeel(bird, moods::flying, 5));
    GetGame().SetWeather(weathers::clear);
    EXPECT_TRUE(ComesToFeel(bird, moods::flying, 0.1F));
}

TEST_P(BirdTest, AHummingbirdKeepsItsTargetThroughASave) {
    release("hummingbird");
    Run(0.5F);
    const std::optional<Vec2> target = find("hummingbird").flyTarget;
    ASSERT_TRUE(target.has_value());
    SaveAndLoad();
    Step();
    const Bird& bird = find("hummingbird");
    EXPECT_EQ(bird.flyTarget, target);
    // A fresh target, as after a spawn, would have quickened its wings.
    EXPECT_EQ(bird.sprite->State().speed, 1);
}

TEST_P(BirdTest, AHummingbirdSavedInTheMoodOfAWalkerFliesOnAfterTheLoad) {
    release("hummingbird");
    Run(1);
    std::string save = SavedWorld();
    const std::string flying = R"("mood":"flying")";
    const std::size_t mood = save.find(flying);
    // Replacing at npos would throw, so a save without this exact text, for instance one written
    // with spaces, fails here with a clear message.
    ASSERT_NE(mood, std::string::npos);
    LoadWorld(save.replace(mood, flying.size(), R"("mood":"normal")"));
    const Bird& bird = find("hummingbird");
    EXPECT_TRUE(ComesToFeel(bird, moods::flying, 0.1F));
    EXPECT_FALSE(RunUntil(3, [&] { return bird.Ground(); }));
}

TEST_P(BirdTest, TheHummingbirdsTargetsStayInsideTheOpenWorld) {
    // Both places are 20 units inside the margin of 300 that targets must keep, so a target chosen
    // towards the edge would soon cross it.
    for (const float x : {320.0F, GetGame().RightEdge() - 320}) {
        Bird& bird = release("hummingbird", {x, 300});
        // There must be a target before the check below reads its x.
        ASSERT_TRUE(RunUntil(1, [&] { return bird.flyTarget.has_value(); }));
        EXPECT_FALSE(
            RunUntil(20, [&] { return bird.flyTarget->x < 300 || bird.flyTarget->x > GetGame().RightEdge() - 300; }));
    }
}

}  // namespace
}  // namespace qalam
