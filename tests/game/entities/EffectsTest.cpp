/*
 * Plays the effects that can be earned in a game, checking that they show on screen, answer taps,
 * survive a save and come to an end. One table of hours and times drives both the pixel test over
 * levels and screens and the parameterised save tests, so a new row there is covered by all of
 * them. The other tests play single scenes through a shared fixture, or in worlds of their own
 * where the screen has to differ. A load replaces the entities, so tests that go on after one look
 * them up again by type.
 */
#include <nlohmann/json.hpp>

#include "game/Camera.h"
#include "game/Particles.h"
#include "game/TimeOfDay.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

struct Show {
    const char* type;
    Hour hour;
    /// Seconds after which it is in mid-act, and after which it must have gone.
    float midAct;
    // The save test starts counting this only after the load, not at the earning: the bat gets 1 s
    // before the save and up to 4 s more after it.
    float over;
};

constexpr Show shows[] = {
    {"bat", 22, 1, 4},          {"beehive", 9, 2, 61},     {"boat", 9, 3, 30},       {"dragon", 9, 3, 110},
    {"earthquake", 9, 2, 7.1F}, {"fireworks", 9, 3.5F, 6}, {"flock", 9, 3, 110},     {"glue", 9, 3, 14},
    {"grasshopper", 9, 3, 110}, {"meteor", 9, 3.1F, 4.5F}, {"paperplane", 9, 2, 11}, {"rocket", 9, 3, 9},
    {"soapbubbles", 9, 4, 22},  {"spider", 9, 2, 46},      {"stars", 22.9F, 1, 17},  {"weight", 9, 2, 3},
    {"whale", 9, 2, 50},        {"wind", 9, 3, 10.1F},
};

// googletest finds this overload by argument-dependent lookup, and its output becomes the suffix
// of each test's name. So a type may stand in the table only once and must consist of letters,
// digits or underscores.
void PrintTo(const Show& show, std::ostream* out) {
    *out << show.type;
}

// The hour is set before the earning, so that the effect begins at its own hour. The reference
// does not outlast a load; callers that load ignore it and search by type.
Entity& playToMidAct(World& world, const Show& show) {
    world.SetHour(show.hour);
    Entity& effect = world.Earn(Name(show.type));
    world.Run(show.midAct);
    return effect;
}

class EveryEffect : public testing::TestWithParam<Show> {
protected:
    // googletest sets the parameter before it constructs the fixture, so a member initialiser may
    // already read it.
    const Name type{GetParam().type};
};

// Counts the pixels whose red changes when the object is hidden. No update runs between the two
// captures, so nothing else can move in the meantime. The object stays hidden afterwards, which
// suits a caller that removes it next.
int pixelsShowing(World& world, DisplayObject& object) {
    const Bitmap with = world.Capture();
    object.isVisible = false;
    const Bitmap without = world.Capture();
    int count = 0;
    for (std::size_t i = 0; i < with.pixels.size(); ++i) count += with.pixels[i].r != without.pixels[i].r;
    return count;
}

// Pixels, because scenery can hide what is drawn; and one window for all effects, because opening it is what is slow.
TEST(AllEffects, AreSeenInEveryLevelOnEveryScreen) {
    // One 4:3 screen and one of 20:9. Each world shows 18 effects at 4 places, so opening the
    // levels twice serves 144 showings.
    for (const Vec2 screen : {Vec2{200, 150}, Vec2{200, 90}}) {
        World world({.screen = screen});
        world.OpenAllLevels();
        for (const Show& show : shows) {
            for (const float x : {1024.0F, 4000.0F, 10000.0F, 15400.0F}) {
                SCOPED_TRACE(testing::Message() << show.type << " at " << x << ", " << screen.y << " high");
                world.LookAt(x);
                Entity& effect = playToMidAct(world, show);
                // The world is reused, so this makes sure that the effect found is the new one and
                // not one left over from the place before.
                ASSERT_EQ(world.Find(Name(show.type)), &effect);
                EXPECT_GT(pixelsShowing(world, *effect.object), 8);
                // This only marks the effect; it goes during the updates that bring the next one
                // to its mid-act.
                effect.destroy = effect.instantDestroy = true;
            }
        }
    }
}

TEST_P(EveryEffect, SurvivesASaveInMidActAndEndsByItself) {
    World world;
    playToMidAct(world, GetParam());
    world.SaveAndLoad();
    world.Step(2);
    // Without this, an effect that the save had lost would pass the next check at once, as nothing
    // would be found.
    ASSERT_TRUE(world.Find(type));
    EXPECT_TRUE(world.RunUntil(GetParam().over, [&] { return !world.Find(type); }));
}

TEST_P(EveryEffect, EndsAfterADamagedSaveToo) {
    World world;
    playToMidAct(world, GetParam());
    Json saved = Json::parse(world.SavedWorld());
    // Relies on the effect being the first entity in the save.
    Json& effect = saved["entities"][0];
    // Replaces every value whatever its type was. For an effect that saved none, the lookup adds a
    // null, over which the loop runs zero times.
    for (Json& value : effect["persistent"]) value = -1e30;
    effect["loop"] = true;
    world.LoadWorld(saved.dump());
    // One limit for all, above the longest in the table (110 s): after such damage an effect need
    // not end on time, but it must end.
    EXPECT_TRUE(world.RunUntil(130, [&] { return !world.Find(type); }));
}

// The empty first argument leaves out the prefix, so a test is called
// EveryEffect.EndsAfterADamagedSaveToo/bat.
INSTANTIATE_TEST_SUITE_P(, EveryEffect, testing::ValuesIn(shows), testing::PrintToStringParamName());

class Effects : public WorldFixture {
protected:
    // Also true if there was no such entity to begin with. Expecting false lets the whole time
    // pass and proves the effect is still there at its end, so a false for 1 s and then a true for
    // 0.5 s place the end between 1 and 1.5 s.
    bool endsWithin(float seconds, const Name& type) {
        return RunUntil(seconds, [&] { return !Find(type); });
    }
    void tap(const DisplayObject& object) { Tap(object.ContentPosition()); }
    std::size_t sparks() { return GetGame().GetParticles().Count(); }

    // Throws std::bad_cast if the entity's object is not a group. The result is a reference, so
    // read it again after an update rather than keep iterators into it.
    static const Group::Children& members(const Entity& swarm) {
        return dynamic_cast<const Group&>(*swarm.object).GetChildren();
    }

    /// Hangs it under a perch that the test can move or remove.
    Entity& hangUnder(Entity& owner, const Name& type) {
        // Attached before it is spawned, so that it enters the world already on its perch. The
        // game then owns it.
        auto hanging = GetGame().CreateEntity(type);
        hanging->AttachToPerch(owner);
        return GetGame().Spawn(std::move(hanging));
    }
    Entity& putPerch() {
        Entity& owner = Put("redblock", centreX);
        owner.classes.Add(classes::perch);
        // y grows downwards, so this perch is 300 units above the block's position.
        owner.perch.emplace(BlockType::PerchArea{.offset = {0, -300}}, owner);
        return owner;
    }
};

TEST_F(Effects, AfterALoadATravellerGoesOnButAFlightStartsAgain) {
    Earn("dragon");
    Earn("boat");
    Earn("rocket");
    Run(5);
    const float dragonX = Find("dragon")->X();
    const float boatX = Find("boat")->X();
    // The rocket must have left the ground, or finding it there after the load would prove
    // nothing.
    ASSERT_LT(Find("rocket")->Y(), 500);
    SaveAndLoad();
    EXPECT_NEAR(Find("dragon")->X(), dragonX, 10);
    EXPECT_NEAR(Find("boat")->X(), boatX, 10);
    EXPECT_NEAR(Find("rocket")->Y(), groundY, 10);
}

TEST_F(Effects, BatsWaitForTheNightThatTheyBringAndScatterAtATap) {
    SetHour(10);
    Entity& bats = Earn("bat");
    Step(2);
    // Earned by day, the bats exist but stay hidden while the clock is brought forward to 21.
    EXPECT_FALSE(bats.object->isVisible);
    ASSERT_TRUE(RunUntil(10, [&] { return bats.object->isVisible; }));
    EXPECT_NEAR(GetGame().GetTimeOfDay().currentTime, 21, 0.1);

    Run(1);
    tap(*members(bats).front());
    Step();
    // A negative horizontal scale mirrors a bat, which tells its direction. Any split with 4 to 16
    // flying left will do, as the two sides need not be equal.
    const auto flyingLeft = std::ranges::count_if(members(bats), [](const auto& bat) { return bat->scale.x < 0; });
    EXPECT_GT(flyingLeft, 3);
    EXPECT_LT(flyingLeft, 17);
    EXPECT_TRUE(endsWithin(5, "bat"));
}

TEST_F(Effects, StarsEarnedAfterMidnightStayForTheNextNight) {
    SetHour(2);
    Entity& stars = Earn("stars");
    Step(2);
    EXPECT_NEAR(stars.object->alpha, 0.5, 0.01);
    // With the next line this puts the end between 90 and 102 s.
    EXPECT_FALSE(endsWithin(90, "stars"));
    EXPECT_TRUE(endsWithin(12, "stars"));
}

TEST_F(Effects, AFireworkTappedOnTheGroundBurstsAsItLiftsOff) {
    TapOn(Earn("fireworks"));
    EXPECT_FALSE(endsWithin(1, "fireworks"));
    ASSERT_TRUE(endsWithin(0.5F, "fireworks"));
    // The wait stops in the update in which the firework goes, so the sparks are counted before
    // they can fade.
    EXPECT_EQ(sparks(), 15U);
}

TEST_F(Effects, BangsAreHeardOnceAndFrightenEvenDistantAnimals) {
    struct Bang {
        Name type;
        const char* sound;
    };
    // The list takes its element type from the first entry, so only that one has to name Bang.
    for (const auto& [type, sound] : {Bang{"meteor", "explosion"}, {"fireworks", "fireworks"}, {"rocket", "rocket"}}) {
        Animal& zebra = PutAnimal("zebra", 3000);
        Earn(type);
        Run(3);
        // The bang comes at the end and not at the earning: after 3 s the zebra is still calm, and
        // by the time the effect has gone it is frightened.
        EXPECT_FALSE(zebra.persistent.IsFrightened) << sound;
        ASSERT_TRUE(endsWithin(6, type));
        EXPECT_TRUE(zebra.persistent.IsFrightened) << sound;
        EXPECT_EQ(TimesPlayed(sound), 1);
        // The next bang needs a zebra that has not been frightened yet.
        zebra.destroy = true;
    }
}

TEST_F(Effects, TheDragonFrightensWhomItPassesAndBreathesFireAtATap) {
    Animal& zebra = PutAnimal("zebra", 1200, -1);
    Entity& dragon = Earn("dragon");
    ASSERT_TRUE(RunUntil(6, [&] { return zebra.persistent.IsFrightened; }));
    // The wait stopped at the moment of the fright, so this shows that it came as the dragon was
    // overhead and not from afar.
    EXPECT_NEAR(dragon.X(), zebra.X(), 10);

    TapOn(dragon);
    EXPECT_TRUE(ComesToShow(dragon, "attack", 1));
    EXPECT_TRUE(ComesToShow(dragon, "fly", 3));
}

constexpr Vec2 fourByThree{1024, 768};

/// Where a paper plane earned at that hour is in every update, from its throw until it has gone; a tapped one is
/// tapped half a second after its throw.
std::vector<Vec2> paperPlaneFlight(Hour hour, Vec2 screen = fourByThree, bool tapped = false) {
    World world({.screen = screen});
    world.SetHour(hour);
    // Turns false when the plane is removed, which ends the loop below.
    const Ref<> plane = world.Earn("paperplane");
    std::vector<Vec2> flight;
    const std::size_t tapAt = updatesPerSecond / 2;
    // The position is noted before each step, so the first entry is the throw itself and entry n
    // is the place after n updates.
    for (; plane; world.Step()) {
        if (tapped && flight.size() == tapAt) world.Tap(plane->object->ContentPosition());
        flight.push_back(plane->Position());
    }
    return flight;
}

/// Of two flights that last as long.
float widestGap(const std::vector<Vec2>& flight, const std::vector<Vec2>& other) {
    // The first flight sets the number of steps, so the second must not be shorter; callers
    // compare the sizes first. Two empty flights give 0.
    float widest = 0;
    for (std::size_t i = 0; i < flight.size(); ++i) widest = std::max(widest, (flight[i] - other[i]).Length());
    return widest;
}

TEST(PaperPlane, FliesOnThroughMidnightAsItWouldAtAnyOtherHour) {
    // Its wobble comes round with the clock every 2π/15 hours, so a flight six wobbles earlier, over before midnight,
    // is the same flight. A wobble that jumped at midnight would dive some of these into the sand.
    constexpr Hour sixWobbles = 12 * pi / 15;
    // Six wobbles are about 2.51 hours, so the flight from 23:00 is compared with one from about
    // 20:29.
    for (Hour hour = 23; hour < 23.99F; hour += 0.05F) {
        const std::vector<Vec2> acrossMidnight = paperPlaneFlight(hour);
        const std::vector<Vec2> inTheEvening = paperPlaneFlight(hour - sixWobbles);
        ASSERT_EQ(acrossMidnight.size(), inTheEvening.size()) << hour;
        EXPECT_LT(widestGap(acrossMidnight, inTheEvening), 1) << hour;
        EXPECT_LT(std::ranges::max(acrossMidnight, {}, &Vec2::y).y, groundY) << hour;
    }
}

TEST(PaperPlane, PullsUpOverTheSandThatALoopOrAWideScreenWouldDiveItInto) {
    // A wide screen throws it lower down, and a tap sends it into a loop; over one wobble some hours would dive.
    struct Throw {
        Vec2 screen;
        bool tapped;
    };
    for (const auto [screen, tapped] : {Throw{{200, 90}, false}, Throw{fourByThree, true}}) {
        // A wobble lasts 2π/15, about 0.42 hours, so these steps go once through all of it.
        for (Hour hour = 9; hour < 9.45F; hour += 0.05F) {
            const std::vector<Vec2> flight = paperPlaneFlight(hour, screen, tapped);
            EXPECT_LT(std::ranges::max(flight, {}, &Vec2::y).y, groundY)
                << hour << (tapped ? " h, tapped" : " h, on a wide screen");
        }
    }

    // A screen wider than 4:3 throws it 120 units lower, and this loop then comes down to just above the sand
    // and pulls up by itself: it flies as it does from higher up.
    constexpr Hour nearMiss = 9.2F;
    constexpr Vec2 lowerThrow{194, 100};
    // Moves a flight so that it starts at the origin. It works on its own copy, and the start is
    // copied too, since the first subtraction changes the point it came from.
    const auto shape = [](std::vector<Vec2> flight) {
        const Vec2 start = flight.front();
        for (Vec2& point : flight) point -= start;
        return flight;
    };
    const std::vector<Vec2> fromHigher = paperPlaneFlight(nearMiss, fourByThree, true);
    const std::vector<Vec2> skimming = paperPlaneFlight(nearMiss, lowerThrow, true);
    // How low the loop would come by itself: its depth below the throw, measured on the higher
    // flight, added to the height of the lower throw. The two checks below make sure that this is
    // a near miss, within 30 units above the ground.
    const float ownLowest = std::ranges::max(shape(fromHigher), {}, &Vec2::y).y + skimming.front().y;
    ASSERT_GT(ownLowest, groundY - 30);
    ASSERT_LT(ownLowest, groundY);
    ASSERT_EQ(skimming.size(), fromHigher.size());
    EXPECT_LT(widestGap(shape(skimming), shape(fromHigher)), 0.1F);
}

TEST_F(Effects, EveryTapMakesTheBoatLeapAndSplashOnce) {
    Entity& boat = Earn("boat");
    Run(1);
    for (int leaps = 1; leaps <= 3; ++leaps) {
        boat.Clicked();
        EXPECT_TRUE(RunUntil(0.5F, [&] { return boat.Y() < 520; }));
        // The count runs on through the test, so after the third leap it must be 3.
        EXPECT_TRUE(RunUntil(1, [&] { return TimesPlayed("splash") == leaps; }));
    }
    Run(2);
    EXPECT_EQ(TimesPlayed("splash"), 3);
    EXPECT_NEAR(boat.Y(), 712, 12);
}

TEST_F(Effects, TheWhaleStopsToSpoutAndATapMeanwhileMakesItSpoutAgain) {
    Entity& whale = Earn("whale");
    ASSERT_TRUE(ComesToShow(whale, "fountain", 3.1F));
    const float x = whale.X();
    tap(*whale.object);
    // Still spouting 3 s after the tap, and in the same place; it then has 1.5 s to get moving.
    Run(3);
    EXPECT_EQ(whale.sprite->AnimationName().Text(), "fountain");
    EXPECT_NEAR(whale.X(), x, 3);
    EXPECT_TRUE(RunUntil(1.5F, [&] { return whale.X() > x + 50; }));
}

TEST_F(Effects, GrasshoppersAreSquashedByTapsButNotByCancelledTouches) {
    Entity& swarm = Earn("grasshopper");
    Run(3);
    Touch(TouchPhase::began, members(swarm).back()->ContentPosition());
    EXPECT_TRUE(GetStage().touches.Focus());
    // A cancelled touch gives up the focus without counting as a tap; the first round below, with
    // all 20 still there, confirms it.
    GetStage().touches.Cancel();
    EXPECT_FALSE(GetStage().touches.Focus());

    for (std::size_t left = 20; left > 0; --left) {
        ASSERT_EQ(members(swarm).size(), left);
        tap(*members(swarm).back());
        // A squashed one leaves the group in the next update. After the last, the swarm itself
        // goes, so that update is left to the check below.
        if (left > 1) Step();
    }
    EXPECT_TRUE(endsWithin(0.1F, "grasshopper"));
}

TEST_F(Effects, ATouchPopsABubbleAndALoadBlowsThemAllAgainAtTheirHeights) {
    Entity& cloud = Earn("soapbubbles");
    Run(5);
    const auto inView = [](const auto& bubble) { return Rect{300, 150, 600, 600}.Contains(bubble->Position()); };
    // Some bubbles may be out of view, where a tap would miss, so one well inside is chosen.
    tap(**std::ranges::find_if(members(cloud), inView));
    const int popped = TimesPlayed("pop");
    EXPECT_GE(popped, 1);
    Step();
    // One tap can pop several bubbles that overlap, so the rest is worked out from the sounds: two
    // pops leave 58.
    EXPECT_EQ(std::ssize(members(cloud)), 60 - popped);
    SaveAndLoad();
    Step(2);
    ASSERT_EQ(members(*Find("soapbubbles")).size(), 60U);
    EXPECT_NEAR(members(*Find("soapbubbles")).back()->Y(), 600, 5);
}

TEST_F(Effects, AHiveHangsWhereTheCameraGoesAndThenDropsEvenAcrossASave) {
    const Vec2 place = Earn("beehive").Position();
    Run(39);
    EXPECT_NEAR(GetGame().GetCamera().GetCenter().x, place.x, 1);
    EXPECT_EQ(Find("beehive")->Position(), place);
    // The save comes 40.3 s after the earning, and 4 s later the hive must lie on the ground.
    Run(1.3F);
    SaveAndLoad();
    Run(4);
    EXPECT_NEAR(Find("beehive")->Y() + Find("beehive")->Radius(), groundY, 3);
}

TEST_F(Effects, MovingAPerchDropsItsHiveAndRemovesItsSpider) {
    Entity& owner = putPerch();
    Entity& hive = hangUnder(owner, "beehive");
    hangUnder(owner, "spider");
    EXPECT_FALSE(endsWithin(1, "spider"));
    owner.object->Translate({25, 0});
    EXPECT_TRUE(endsWithin(0.1F, "spider"));
    // A dynamic body falls, so moving the perch lets go of the hive, while the spider is simply
    // gone.
    EXPECT_EQ(hive.body->Type(), BodyType::dynamic);
    EXPECT_TRUE(endsWithin(20.1F, "beehive"));
}

TEST_F(Effects, RemovingAPerchLeavesItsHiveAndRemovesItsSpider) {
    Entity& owner = putPerch();
    Entity& hive = hangUnder(owner, "beehive");
    hangUnder(owner, "spider");
    const Vec2 place = hive.Position();
    owner.destroy = true;
    EXPECT_TRUE(endsWithin(0.1F, "spider"));
    Run(1);
    // Unlike a moved perch, a removed one does not make the hive fall: it has not moved at all.
    EXPECT_EQ(hive.Position(), place);
}

TEST_F(Effects, ASpiderWithoutAPerchCanStillBeSquashed) {
    Entity& spider = PutAt("spider", {centreX, 400});
    Run(1);
    EXPECT_EQ(spider.sprite->AnimationName().Text(), "swing");
    TapOn(spider);
    EXPECT_FALSE(Find("spider"));
    EXPECT_EQ(TimesPlayed("splat"), 1);
}

TEST_F(Effects, AHiveWithoutAPerchStaysWhereItIsUntilItsTimeIsUp) {
    const Vec2 place{centreX, 400};
    const Entity& hive = PutAt("beehive", place);
    Run(55);
    EXPECT_LT((hive.Position() - place).Length(), 1);
    // Gone between 55 and 61 s, so having no perch does not make it last longer.
    EXPECT_TRUE(endsWithin(6, "beehive"));
}

TEST_F(Effects, GlueSlowsAnAnimalUntilItDriesUpAlsoAfterASave) {
    Earn("glue");
    Run(3);
    PutAnimal("zebra", centreX - 60);
    SaveAndLoad();
    // Looks the zebra up by type on both sides of the wait. Each call lets two seconds pass, so
    // the order of the calls matters.
    const auto walkedInTwoSeconds = [this] {
        const float x = Find("zebra")->X();
        Run(2);
        return Find("zebra")->DistanceInX(x);
    };
    Run(1);
    EXPECT_LT(walkedInTwoSeconds(), 60);
    ASSERT_TRUE(endsWithin(9, "glue"));
    Run(2);
    EXPECT_GT(walkedInTwoSeconds(), 100);
}

TEST_F(Effects, GlueSettlesOnABlockInItsWay) {
    const Entity& block = Put("redblock", centreX);
    // The block gets time to come to rest before its top is measured.
    Run(2);
    const float top = block.Y() - block.data.height / 2;
    Earn("glue");
    Run(4);
    SaveAndLoad();
    Run(1);
    EXPECT_NEAR(Find("glue")->Y() + 54, top, 25);
}

}  // namespace
}  // namespace qalam
