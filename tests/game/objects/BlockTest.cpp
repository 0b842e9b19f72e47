/*
 * Puts blocks and larger objects into a simulated world and checks what they stick to, how they
 * fall, break, bounce and switch, and what they do to animals. The tests place entities, advance
 * time by Run, Step or RunUntil, and then read positions, moods and the tally of played sounds.
 * Loops clear the world between cases, but that tally runs on. Vertical positions grow downwards,
 * so a smaller y is higher up. After a save and load the entities are looked up afresh instead of
 * through old references.
 */
#include <nlohmann/json.hpp>

#include "ObjectFixture.h"
#include "game/entities/Sticky.h"

namespace qalam {
namespace {

using Blocks = ObjectFixture;

TEST_F(Blocks, EachKindSticksOnlyByItsOwnSides) {
    struct Case {
        Name dropped;
        Name partner;
        /// From the partner, which floats; a small gap is left on that side.
        Vec2 side;
        // False also covers a block that joins to something other than the partner.
        bool sticks;
    };
    constexpr Vec2 above{0, -1};
    constexpr Vec2 below{0, 1};
    constexpr Vec2 left{-1, 0};
    constexpr Vec2 right{1, 0};
    const Case cases[] = {
        {"wood", "redblock", above, true},    {"wood", "redblock", left, false},
        {"steel", "redblock", right, true},   {"steel", "redblock", above, false},
        {"fence", "fence", left, true},       {"redblock", "fence", above, false},
        {"redblock", "stump", above, true},   {"stump", "redblock", above, false},
        {"wood", "stump", below, false},      {"branch", "redblock", left, true},
        {"branch", "redblock", right, false}, {"trampoline", "redblock", above, true},
    };
    for (const Case& test : cases) {
        Entity& partner = PutAt(test.partner, {centreX, 300});
        auto& block = dynamic_cast<Sticky&>(PutAt(test.dropped, {centreX, 100}));
        // Half of both sizes would bring the edges into contact, and 10 more leaves the gap.
        // Multiplying by the side clears the other axis: for above, x stays the partner's and y
        // becomes its y - (both heights) / 2 - 10.
        block.MoveTo(partner.Position() + test.side * ((partner.data.Size() + block.data.Size()) / 2 + Vec2{10, 10}));
        // Called straight after the move, with no step in between, so gravity cannot change the
        // gap first.
        block.Dropped();
        EXPECT_EQ(block.JointTarget() == &partner, test.sticks) << test.dropped.Text() << " to " << test.partner.Text();
        ClearWorld();
    }
}

TEST_F(Blocks, ABlockBetweenTwoWeldsToTheNearerAndOnATieToTheOneOnItsEarlierSide) {
    struct Case {
        /// From the dropped block to each neighbour's near side.
        float gapAbove;
        float gapLeft;
        float gapRight;
        const char* expected;
    };
    // Moves a neighbour so far off that it should be no candidate, which leaves two real ones in
    // each row.
    constexpr float none = 1000;
    // The rows with two gaps of 15 are the ties: left wins over right, and above wins over left.
    // The last row shows that the order matters only in a tie, since left at 15 beats above at 20.
    const Case cases[] = {
        {none, 10, 20, "left"},  {none, 20, 10, "right"}, {none, 15, 15, "left"},
        {15, 15, none, "above"}, {20, 15, none, "left"},
    };
    constexpr Vec2 place{centreX, 300};
    for (const Case& test : cases) {
        auto& block = dynamic_cast<Sticky&>(PutAt("redblock", place));
        const Vec2 size = block.data.Size();
        // The blocks are equal in size, so centres one full size apart would touch, and whatever
        // is added to that is the gap.
        const std::pair<const char*, Vec2> neighbours[] = {
            {"above", place - Vec2{0, size.y + test.gapAbove}},
            {"left", place - Vec2{size.x + test.gapLeft, 0}},
            {"right", place + Vec2{size.x + test.gapRight, 0}},
        };
        // Turns the joined entity back into a side. A target that is null or unknown gets a new
        // empty entry, which equals no expected side, so it fails instead of crashing.
        std::map<const Entity*, std::string> sides;
        for (const auto& [side, position] : neighbours) sides[&PutAt("redblock", position)] = side;
        block.Dropped();
        EXPECT_EQ(sides[block.JointTarget()], test.expected) << test.gapAbove << " " << test.gapLeft;
        ClearWorld();
    }
}

TEST_F(Blocks, StumpsAndTrampolinesTakeHoldOfTheGroundBelow) {
    for (const auto& [type, gap] : {std::pair<Name, float>{Name("stump"), 20}, {Name("trampoline"), 80}}) {
        auto& block = dynamic_cast<Sticky&>(Put(type, centreX));
        // Negative y lifts the block, so it is let go 20 or 80 above where Put left it.
        block.object->Translate({0, -gap});
        block.Dropped();
        // The target is read from the reloaded entity, so the check concerns the joint that the
        // loaded world holds, not the one that Dropped made.
        SaveAndLoad();
        Run(1);
        const Entity* target = dynamic_cast<Sticky&>(*Find(type)).JointTarget();
        EXPECT_TRUE(target && target->Is(classes::ground)) << type.Text();
        EXPECT_NEAR(Height(*Find(type)), 0, 6) << type.Text();
        ClearWorld();
    }
}

TEST_F(Blocks, WalkersGreatAndSmallGetOverSlopesFromTheLowEnd) {
    for (const Name slope : {Name("hill"), Name("ramp"), Name("stairs")}) {
        for (const auto& [walker, way] : {std::pair<Name, int>{Name("zebra"), 1}, {Name("gecko"), -1}}) {
            // Must come directly before Put, because any entity made in between would take the
            // prepared id. The slope is mirrored for the walker that comes from the right: with
            // way -1 it starts at centreX + 290.
            MirrorNext(way < 0);
            const Entity& obstacle = Put(slope, centreX);
            const Animal& animal = PutAnimal(walker, centreX - static_cast<float>(way) * 290, way);
            EXPECT_TRUE(RunUntil(9, [&] { return Height(animal) > 55; })) << walker.Text() << " up " << slope.Text();
            // Getting high is not enough: the walker must also come down on the far side, with its
            // back to the slope. The last check then shows that it climbed the slope and did not
            // push it along.
            EXPECT_TRUE(RunUntil(9, [&] { return animal.FacesAwayFrom(centreX) && Height(animal) < 2; }));
            EXPECT_NEAR(obstacle.X(), centreX, 3);
            ClearWorld();
        }
    }
}

TEST_F(Blocks, TallThingsLetGoInTheGroundEndUpStandingOnIt) {
    for (const Name type : {Name("tree"), Name("cage"), Name("lift"), Name("hamsterwheel"), Name("streetlamp")}) {
        const Entity& thing = Put(type, centreX);
        Run(1);
        // Measured on the settled thing itself, so the test needs no height for each type.
        const float standingY = thing.Y();
        Carry(thing, {centreX + 50, 760});
        Run(1);
        EXPECT_NEAR(thing.Y(), standingY, 2) << type.Text();
        EXPECT_NEAR(thing.X(), centreX + 50, 2) << type.Text();
        ClearWorld();
    }
}

TEST_F(Blocks, ABlockTakesItsSensorWhereverItIsCarriedAndFallsFreely) {
    for (const Name type : {Name("trampoline"), Name("branch")}) {
        const Entity& block = Put(type, centreX);
        Run(1);
        // Let go in the air, 250 to the side. Staying within 15 of that x shows that nothing drags
        // the block back, and a y more than 40 greater shows that it fell and does not hang there.
        const Vec2 dropped{centreX + 250, groundY - 150};
        Carry(block, dropped);
        Run(3);
        EXPECT_NEAR(block.X(), dropped.x, 15) << type.Text();
        EXPECT_GT(block.Y(), dropped.y + 40) << type.Text();
        ClearWorld();
    }
}

TEST_F(Blocks, RubberBoingsAtEachBounceAndThenFallsSilent) {
    PutAt("rubber", {centreX, 550});
    Run(12);
    // Taken after 12 seconds, when the rubber should be at rest. An equal count 3 seconds later
    // shows that lying on the ground makes no sound.
    const int bounces = TimesPlayed("boing");
    EXPECT_GE(bounces, 3);
    Run(3);
    EXPECT_EQ(TimesPlayed("boing"), bounces);
}

TEST_F(Blocks, AnIceCubeCracksBreaksAndGoesEvenIfSavedWhileBreaking) {
    const float lifeTime = Put("icecube", centreX).data.lifeTime.value();
    // Leaves 6.1 seconds, just before the first crack. The later runs leave 3.1, then 0.7, when
    // the cube must be breaking, and at last -0.1, when it must be gone.
    Run(lifeTime - 6.1F);
    EXPECT_EQ(TimesPlayed("crack"), 0);
    Run(3);
    EXPECT_EQ(TimesPlayed("crack"), 1);
    SaveAndLoad();
    Run(2.4F);
    EXPECT_EQ(Find("icecube")->sprite->AnimationName(), Name("break"));
    SaveAndLoad();
    Run(0.8F);
    EXPECT_EQ(Count("icecube"), 0);
    EXPECT_EQ(TimesPlayed("crack"), 2);
}

// A cube whose time stands exactly on a threshold, or has run out, must not be left whole for ever.
TEST_F(Blocks, AnIceCubeWhoseTimeHasRunOutBreaksAndGoesWhateverTheSaveSays) {
    for (const float secondsLeft : {6.0F, 1.0F, 0.5F, 0.0F, -1.0F}) {
        Put("icecube", centreX);
        Json saved = Json::parse(SavedWorld());
        // Relies on the cube being the first entity saved; the test puts nothing else into the
        // world.
        saved["entities"][0]["persistent"]["lifeTime"] = secondsLeft;
        LoadWorld(saved.dump());
        // Even a cube with -1 seconds left must survive loading, so that it goes by breaking and
        // not by being skipped.
        ASSERT_TRUE(Find("icecube")) << secondsLeft;
        // The limit is one second past the remaining time, with negative times counted as zero: 7
        // seconds for 6.0, and 1 second for -1.
        EXPECT_TRUE(RunUntil(std::max(secondsLeft, 0.0F) + 1, [this] { return Count("icecube") == 0; })) << secondsLeft;
        ClearWorld();
    }
    // One crack for each of the five times, added up over the whole loop.
    EXPECT_EQ(TimesPlayed("crack"), 5);
}

TEST_F(Blocks, TheTrampolineThrowsASleeperUpAndWakesIt) {
    Put("trampoline", centreX);
    // PutAt gives a plain Entity, so the lion is fetched again as an Animal by its type, which
    // works while there is just one.
    Animal& lion = FindAnimal(PutAt("lion", {centreX, 590}).type);
    lion.Nap(10, 0);
    // Waiting for the sound first keeps the height from which the lion falls from passing for the
    // height of the throw.
    ASSERT_TRUE(RunUntil(2, [&] { return TimesPlayed("boing") == 1; }));
    EXPECT_TRUE(RunUntil(1.5F, [&] { return Height(lion) > 160; }));
    EXPECT_FALSE(lion.isSleeping);
}

TEST_F(Blocks, TheTrampolineThrowsEvenTheSmallestWalkers) {
    for (const Name type : {Name("caterpillar"), Name("gecko"), Name("hedgehog")}) {
        Put("trampoline", centreX);
        const Animal& animal = PutAnimal(type, centreX - 130);
        EXPECT_TRUE(RunUntil(6, [&] { return Height(animal) > 120; })) << type.Text();
        ClearWorld();
    }
}

TEST_F(Blocks, TrampolinesBounceNeitherEachOtherNorWhatIsUnderThem) {
    Put("wood", centreX);
    // The two are let go one above the other over the wood, so the lower can meet the wood and the
    // upper can meet the lower.
    PutAt("trampoline", {centreX, 635});
    PutAt("trampoline", {centreX, 570});
    Run(3);
    EXPECT_EQ(TimesPlayed("boing"), 0);
}

TEST_F(Blocks, TheLanternFollowsTheClockExceptJustAfterATap) {
    const Entity& lantern = Put("lantern", centreX);
    // Tried by day and by night, because a tap must reverse the usual mood and not simply turn the
    // light on.
    for (const auto& [hour, usual, switched] :
         {std::tuple{12.0F, moods::off, moods::on}, std::tuple{23.0F, moods::on, moods::off}}) {
        HoldHour(hour);
        Run(0.5F);
        EXPECT_EQ(lantern.mood, usual);
        TapOn(lantern);
        // The tap still holds after 3.8 seconds and has worn off at 3.8 + 0.4 = 4.2, so its effect
        // must end between the two.
        Run(3.8F);
        EXPECT_EQ(lantern.mood, switched);
        Run(0.4F);
        EXPECT_EQ(lantern.mood, usual);
    }
}

TEST_F(Blocks, TheLanternIsLitOnlyBetweenSevenInTheEveningAndFourInTheMorning) {
    const Entity& lantern = Put("lantern", centreX);
    // Each hour lies 0.1 to one side of a border, so a border that moved by more than that would
    // show.
    for (const auto& [hour, lit] : {std::pair{18.9F, false}, {19.1F, true}, {3.9F, true}, {4.1F, false}}) {
        HoldHour(hour);
        Step(2);
        EXPECT_EQ(lantern.mood, lit ? moods::on : moods::off) << hour;
    }
}

TEST_F(Blocks, AnEarnedLanternOrShadeEndsUpOpaque) {
    for (const Name type : {Name("lantern"), Name("shade")}) {
        const Entity& earned = Earn(type);
        Run(1);
        // Asks for exactly 1, so a fade that stops just short of it fails.
        EXPECT_EQ(earned.object->alpha, 1) << type.Text();
    }
}

TEST_F(Blocks, AnimalsClimbTheLadderToItsTop) {
    for (const Name climber : {Name("chimp"), Name("bear"), Name("gecko")}) {
        const Entity& ladder = Put("ladder", centreX);
        const Animal& animal = PutAnimal(climber, centreX - 130);
        EXPECT_TRUE(RunUntil(10, [&] { return Height(animal) > ladder.data.height - 15; })) << climber.Text();
        ClearWorld();
    }
}

TEST_F(Blocks, TheCannonShootsWhoeverWalksIntoItTheWayThatItAims) {
    for (const auto& [type, aim] : {std::pair<Name, float>{Name("zebra"), 1}, {Name("gecko"), -1}, {Name("fox"), 1}}) {
        MirrorNext(aim < 0);
        Put("cannon", centreX);
        // Starts on the left for both aims, so the gecko is shot back the way it came. Multiplying
        // by aim below lets one comparison serve both directions: for -1 it means x below centreX
        // - 300.
        const Animal& animal = PutAnimal(type, centreX - 200);
        ASSERT_TRUE(RunUntil(4, [&] { return Height(animal) > 120; })) << type.Text();
        EXPECT_TRUE(RunUntil(3, [&] { return (animal.X() - centreX) * aim > 300; })) << type.Text();
        ASSERT_TRUE(RunUntil(3, [&] { return animal.Ground(); })) << type.Text();
        // Counted from the landing, so the speed measured is what is left on the ground and not
        // that of the flight.
        Run(1.2F);
        EXPECT_LT(std::abs(animal.speed.x), 150) << type.Text() << " skates on";
        ClearWorld();
    }
}

TEST_F(Blocks, ATappedCannonFiresOnceAndScaresOnlyThoseNearby) {
    const Entity& cannon = Put("cannon", centreX);
    const Animal& near = PutAnimal("gecko", centreX - 350);
    const Animal& far = PutAnimal("gecko", centreX + 600, -1);
    Run(1);
    // The two must stand before the shot, since an animal in the air is expected to take no
    // fright. The falling gecko is therefore added only after this wait.
    ASSERT_TRUE(RunUntil(1, [&] { return near.Ground() && far.Ground(); }));
    const auto& falling = dynamic_cast<Animal&>(PutAt("gecko", {centreX - 150, groundY - 300}));
    // A second trigger directly after this one must not fire again. After 1.2 seconds the cannon
    // must answer a tap once more.
    Find("cannon")->Clicked();
    TapOn(cannon);
    EXPECT_EQ(TimesPlayed("cannon"), 1);
    EXPECT_TRUE(near.persistent.IsFrightened && near.FacesAwayFrom(centreX));
    EXPECT_FALSE(far.persistent.IsFrightened);
    EXPECT_FALSE(falling.Ground() || falling.persistent.IsFrightened);
    Run(1.2F);
    TapOn(cannon);
    EXPECT_EQ(TimesPlayed("cannon"), 2);
}

}  // namespace
}  // namespace qalam
