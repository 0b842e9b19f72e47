/*
 * Watches animals in a running world: walking, fleeing, eating, sleeping, jumping, climbing and
 * hearing. The tests place entities at chosen points, set hours, hunger or positions directly to
 * reach a situation quickly, and then run until a condition holds or a time limit passes. The
 * world's y grows downwards, so a smaller Y is higher up. Loading a save replaces the entities,
 * which is why tests that save look their animals up again instead of keeping references.
 */
#include "game/Perch.h"
#include "support/TemporaryFolder.h"
#include "support/WorldFixture.h"
#include "userdata/UserData.h"

namespace qalam {
namespace {

using CreatureTest = WorldFixture;

TEST_F(CreatureTest, StartersWalkAtTheirTopSpeedWithTheirFeetOnTheGround) {
    for (const auto& [type, hour] :
         {std::pair(Name("donkey"), 8.0F), std::pair(Name("zebra"), 8.0F), std::pair(Name("lion"), 1.0F)}) {
        // Sleep depends on the hour: a lion is asleep at 14 and a donkey at 22, so each type gets
        // an hour at which it walks.
        HoldHour(hour);
        Animal& animal = PutAnimal(type, 800);
        // Time to land and reach full speed, so that the start is not part of the measurement.
        Run(2);
        const float start = animal.X();
        for (int update = 0; update < 3 * updatesPerSecond; ++update, Step()) {
            // Half the height below the shifted centre is where the feet are drawn; they may be 2
            // units off the ground at any update.
            ASSERT_NEAR(animal.Y() + animal.data.spriteOffset.y + animal.data.height / 2, groundY, 2) << type.Text();
            ASSERT_NEAR(animal.object->Rotation(), 0, 6) << type.Text();
        }
        // Three seconds of walking divided by 3 gives units per second.
        EXPECT_NEAR((animal.X() - start) / 3, animal.actions->maxSpeed, 15) << type.Text();
        // Taken out so that the next type does not walk with this one around; a lion would make a
        // zebra flee.
        animal.destroy = true;
    }
}

TEST_F(CreatureTest, AStripGivenABareFileNameGoesToTheFolderThatTheTestsRunIn) {
    const TemporaryFolder folder;
    const std::filesystem::path runningIn = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back right after saving,
    // before the temporary folder is removed.
    std::filesystem::current_path(folder.Path());
    SaveStrip("donkey.png", Put("donkey", 900), 3, 0.5F);
    std::filesystem::current_path(runningIn);
    // Three frames of 320 side by side make 960 by 300.
    EXPECT_EQ(Bitmap::Load(folder.Path() / "donkey.png").Size(), (Vec2{3 * 320, 300}));
}

TEST_F(CreatureTest, AWalkerTurnsAtAWallAndFarFromHomeOnlyTurnsBack) {
    // The -1 makes it face left, towards the wall that has to turn it round.
    Animal& donkey = PutAnimal("donkey", 500, -1);
    ASSERT_TRUE(RunUntil(8, [&] { return donkey.lookDirection == 1; }));
    Run(2);
    EXPECT_EQ(donkey.object->scale.x, 1);

    // Home now lies 1100 to the left of a donkey that faces right. The first turn heads home and
    // is carried out; the second would lead further away and is ignored. Were both obeyed, it
    // would face right again.
    donkey.homeX = donkey.X() - 1100;
    donkey.actions->TurnAround();
    donkey.actions->TurnAround();
    EXPECT_EQ(donkey.lookDirection, -1);
}

TEST_F(CreatureTest, TheZebraFleesTheLion) {
    PutAnimal("lion", 1500, -1);
    const Animal& zebra = PutAnimal("zebra", 1100);
    ASSERT_TRUE(RunUntil(6, [&] { return zebra.lookDirection == -1; }));
    // Speed to the left is negative, so this asks for more than one and a half times the walking
    // speed, away from the lion.
    EXPECT_TRUE(RunUntil(3, [&] { return zebra.speed.x < -1.5F * zebra.actions->maxSpeed; }));
}

TEST_F(CreatureTest, AHungryAnimalThinksOfFoodHasItOfferedAndEatsIt) {
    Animal& donkey = PutAnimal("donkey", 900);
    // The lower hungerTime is, the hungrier the animal. From 31 the thought of food must show
    // within two seconds.
    donkey.persistent.hungerTime = 31;
    ASSERT_TRUE(RunUntil(2, [&] { return donkey.thoughts.Showing() == Thought::hungry; }));

    // Only a request is ever offered although it is on offer already.
    std::vector<BlockOffer> everyFood;
    for (const BlockType* food : GetContext().blockTypes.OfClass(classes::food)) everyFood.push_back({food->type});
    Name offered;
    // A draw may still bring something other than food, so up to 100 are made, and the first food
    // ends the loop.
    for (int i = 0; i < 100 && offered.Empty(); ++i) {
        const Name block = GetGame().data.GetNextBlock(everyFood).block;
        if (GetContext().blockTypes.Get(block).classes.Has(classes::food)) offered = block;
    }
    ASSERT_FALSE(offered.Empty());

    const Ref<> food = Put(offered, donkey.X() + 250);
    ASSERT_TRUE(RunUntil(8, [&] { return !food; }));
    EXPECT_FALSE(donkey.isHungry);
    EXPECT_EQ(TimesPlayed("eat"), 1);
}

TEST_F(CreatureTest, AnAnimalLeftUnfedRaisesTheAlarmAndThenGoes) {
    const Ref<Animal> zebra = PutAnimal("zebra", 2500);
    // Starting below zero skips the long wait before the alarm.
    zebra->persistent.hungerTime = -10;
    ASSERT_TRUE(RunUntil(11, [&] { return zebra->thoughts.Showing() == Thought::hungerAlert; }));
    // The zebra must still be there 38 seconds after the alarm shows and be gone by 41.
    Run(38);
    EXPECT_TRUE(zebra);
    Run(3);
    EXPECT_FALSE(zebra);
}

TEST_F(CreatureTest, EachSleepsAtItsOwnHoursWithoutGrowingHungryAndWakesAtATap) {
    Animal& lion = PutAnimal("lion", 2500);
    Animal& donkey = PutAnimal("donkey", 1000);
    // Each row names the hour, who sleeps then and who must stay awake: the lion sleeps by day,
    // the donkey by night.
    for (const auto& [hour, sleeper, other] : {std::tuple(14.0F, &lion, &donkey), std::tuple(22.0F, &donkey, &lion)}) {
        HoldHour(hour);
        Run(1);
        // Read after a first second, in which the animal falls asleep, so that the next second is
        // slept through and must leave the value as it is.
        const float hunger = sleeper->persistent.hungerTime;
        Run(1);
        EXPECT_EQ(sleeper->sprite->AnimationName().Text(), "sleep");
        EXPECT_TRUE(sleeper->thoughts.ShowsSleep());
        EXPECT_EQ(sleeper->persistent.hungerTime, hunger);
        EXPECT_FALSE(other->isSleeping);
    }
    // The hour is still 22. A tap keeps the donkey awake for more than a second, but within three
    // it is asleep again.
    TapOn(donkey);
    Run(1);
    EXPECT_FALSE(donkey.isSleeping);
    Run(2);
    EXPECT_TRUE(donkey.isSleeping);
}

TEST_F(CreatureTest, ANapStartsOnlyIfItsCauseStaysWhereItIs) {
    // What is done to the cause right after the nap is ordered, and whether the nap then takes
    // place. Moving the cause by 40 calls it off just as removing it does.
    const std::pair<std::function<void(Entity&)>, bool> cases[] = {
        {[](Entity&) {}, true},
        {[](Entity& cause) {
             cause.object->Translate({40, 0});
         },
         false},
        {[](Entity& cause) { cause.destroy = true; }, false}};
    Animal& donkey = PutAnimal("donkey", 700);
    for (const auto& [meddle, naps] : cases) {
        // The place depends on the number of entities, which spreads the pillows out: 2200 with
        // one entity present, 2400 with two.
        Entity& cause = Put("pillow", 2000 + static_cast<float>(GetGame().GetEntities().size()) * 200);
        donkey.Nap(1, 0.5F, &cause);
        meddle(cause);
        Run(1);
        EXPECT_EQ(donkey.isSleeping, naps);
        // By now a nap that did start is over too, so the mood must be normal in every case.
        Run(1);
        EXPECT_EQ(donkey.mood, moods::normal);
    }
}

TEST_F(CreatureTest, OrdersToMoveLeaveAnAnimalWithoutActionsAlone) {
    // The cast to a reference throws if the type is not an Animal.
    auto& ants = dynamic_cast<Animal&>(Earn("ant"));
    Run(1);
    const std::function<void(Actions&)> orders[] = {
        [](Actions& actions) { actions.TurnAround(); },   [](Actions& actions) { actions.ForceTurnAround(); },
        [](Actions& actions) { actions.TurnTowards(0); }, [](Actions& actions) { actions.Sprint(3); },
        [](Actions& actions) { actions.SlowDown(0.2F); }, [](Actions& actions) { actions.Freeze(); },
        [](Actions& actions) { actions.Brake(); },        [](Actions& actions) { actions.Jump({1, 1}); },
        [](Actions& actions) { actions.Walk(1); }};
    for (std::size_t order = 0; order < std::size(orders); ++order) {
        // The values are compared exactly, which works because no update runs between reading them
        // and checking them: only the order itself could change them.
        const int look = ants.lookDirection;
        const float sprint = ants.persistent.sprintBump;
        const Vec2 velocity = ants.body->Velocity();
        orders[order](*ants.actions);
        EXPECT_EQ(ants.lookDirection, look) << order;
        EXPECT_EQ(ants.persistent.sprintBump, sprint) << order;
        EXPECT_EQ(ants.body->Velocity(), velocity) << order;
    }
}

TEST_F(CreatureTest, APerchIsTurnedByItsDegreesAboutItsCentre) {
    Entity& block = Put("redblock", 900);
    const Vec2 centre = block.Position() + Vec2{0, -60};
    const Perch level({.offset = {0, -60}, .size = {100, 10}}, block);
    // rot is in degrees, while Rotated takes radians, hence the conversions below.
    const Perch turned({.offset = {0, -60}, .size = {100, 10}, .rot = 30}, block);
    // 40 along a branch that dips by 30 degrees to the right.
    const Vec2 alongTheTurn = centre + Vec2{40, 0}.Rotated(Radians(30));
    // The point is about 35 to the right of the centre and 20 below it. The level perch is 10 high
    // and reaches only 5 below, so it must not contain it.
    EXPECT_TRUE(turned.Contains(alongTheTurn));
    EXPECT_FALSE(level.Contains(alongTheTurn));
    EXPECT_TRUE(level.Contains(centre + Vec2{40, 0}));
    EXPECT_FALSE(turned.Contains(centre + Vec2{40, 0}));
    // The same angle the other way round, which would be inside if the perch turned with the wrong
    // sign.
    EXPECT_FALSE(turned.Contains(centre + Vec2{40, 0}.Rotated(Radians(-30))));
}

TEST_F(CreatureTest, AJumperClearsABlockAndAnyAnimalCanStandOnOne) {
    const Entity& block = Put("redblock", 1200);
    const Animal& zebra = PutAnimal("zebra", 900);
    ASSERT_TRUE(RunUntil(8, [&] { return zebra.X() > block.X(); }));
    // The zebra's lower edge must be above the block's top at the moment it passes the middle.
    EXPECT_LT(zebra.Y() + zebra.Radius(), groundY - block.data.height);
    EXPECT_EQ(TimesPlayed("boing"), 1);

    HoldHour(23);
    const auto& gecko = dynamic_cast<Animal&>(PutAt("gecko", {block.X(), 500}));
    Run(2);
    // Dropped from above, the gecko must come to rest on the block and not beside it.
    EXPECT_EQ(gecko.Ground(), &block);
}

TEST_F(CreatureTest, TheDonkeyKicksABlockThatItHasPassedEvenAcrossASave) {
    const float start = Put("redblock", 1000).X();
    PutAnimal("donkey", start - 300);
    // The save is made in the middle of the kick, so the loaded donkey has to finish it.
    ASSERT_TRUE(RunUntil(12, [&] { return FindAnimal("donkey").sprite->AnimationName() == "backkick"; }));
    SaveAndLoad();
    Run(3);
    // The donkey came from the left and has passed the block, so a backward kick sends the block
    // to the left.
    EXPECT_LT(Find("redblock")->X(), start - 30);
    EXPECT_EQ(FindAnimal("donkey").sprite->AnimationName().Text(), "walk");
}

TEST_F(CreatureTest, ByDayTheLionRestsAndRoamsInTurnsAndOnlyWatchesItsPrey) {
    Animal& lion = PutAnimal("lion", 900);
    const auto comesToFeel = [&](const Name& mood, float seconds) {
        return RunUntil(seconds, [&] { return lion.mood == mood; });
    };
    // The limits are upper bounds. Hunting has to come first, then resting, then hunting again,
    // before any prey is there.
    ASSERT_TRUE(comesToFeel(moods::hunting, 1));
    ASSERT_TRUE(comesToFeel(moods::resting, 7.1F));
    Run(1);
    EXPECT_NEAR(lion.speed.x, 0, 1);
    ASSERT_TRUE(comesToFeel(moods::hunting, 15));
    // Prey in sight makes the lion alert, and it has to stand still instead of giving chase.
    PutAnimal("zebra", lion.X() + 300, -1);
    ASSERT_TRUE(comesToFeel(moods::alert, 1));
    Run(0.5F);
    EXPECT_NEAR(lion.speed.x, 0, 1);
}

TEST_F(CreatureTest, TheGeckoCatchesABugThatFliesOverIt) {
    Animal& gecko = PutAnimal("gecko", 900);
    gecko.persistent.hungerTime = 100;
    for (const float x : {1100.0F, 1250.0F, 1400.0F}) PutAt("butterfly", {x, 400}, -1);
    // A rise above the value just set shows that a meal was had; one of the three butterflies must
    // be missing afterwards.
    EXPECT_TRUE(RunUntil(20, [&] { return gecko.persistent.hungerTime > 100; }));
    EXPECT_EQ(Count("butterfly"), 2);
}

TEST_F(CreatureTest, TheZebraPosesForATapAndForEachOnlookerOnce) {
    Animal& zebra = PutAnimal("zebra", 900);
    // Waiting for the pose also runs the world, so the time is used up when no pose comes.
    const auto poses = [&](float seconds) { return ComesToFeel(zebra, moods::stand, seconds); };
    TapOn(zebra);
    EXPECT_TRUE(poses(0.1F));
    ASSERT_TRUE(ComesToFeel(zebra, moods::normal, 4));
    PutAnimal("donkey", zebra.X() + 300, -1);
    EXPECT_TRUE(poses(4));
    ASSERT_TRUE(ComesToFeel(zebra, moods::normal, 4));
    // The donkey is still the same onlooker, so it must not bring on a second pose.
    EXPECT_FALSE(poses(3));
}

TEST_F(CreatureTest, TheGeckoClimbsTheHomeTreeAndComesDownAgainAfterASaveOnTheWay) {
    PutAnimal("gecko", 3700);
    // Looked up at every check; a Y under 580 means that the gecko is well up the tree when the
    // save is made.
    ASSERT_TRUE(RunUntil(8, [&] { return FindAnimal("gecko").Y() < 580; }));
    SaveAndLoad();
    const Animal& gecko = FindAnimal("gecko");
    Run(0.5F);
    EXPECT_EQ(gecko.mood, moods::climbing);
    EXPECT_LT(gecko.Y(), 580);
    // Ground is null while it climbs, so this waits for it to stand on something again.
    ASSERT_TRUE(RunUntil(120, [&] { return gecko.Ground(); }));
    Run(2);
    EXPECT_EQ(gecko.body->Type(), BodyType::dynamic);
    // Accepts any whole number of turns as upright: 358 gives (358 + 180) mod 360 = 178, which is
    // within 6 of 180.
    EXPECT_NEAR(Modulo(gecko.object->Rotation() + 180, 360), 180, 6);
}

TEST_F(CreatureTest, ASoundIsHeardWithinThreeHundredUnits) {
    // One stands 299 to the right of the sound, the other 300 to the left, on either side of the
    // limit.
    const Animal& near = PutAnimal("donkey", 1299);
    const Animal& far = PutAnimal("donkey", 700);
    GetGame().EmitSound("bell", {1000, 700});
    EXPECT_TRUE(near.AI.bell);
    EXPECT_FALSE(far.AI.bell);
    // What was heard lasts only briefly: two updates later the flag is down again.
    Step(2);
    EXPECT_FALSE(near.AI.bell);
}

}  // namespace
}  // namespace qalam
