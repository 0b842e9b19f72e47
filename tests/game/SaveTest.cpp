/*
 * Saves worlds and loads them back to compare, and feeds the loader damaged text to see what
 * survives. Round trips go through SaveAndLoad or through a system event followed by Relaunch, and
 * entities are looked up again afterwards, since the loaded world holds new ones. LoadWorld
 * instead starts from text written in the test. The last test resizes the window and expects the
 * world to stay as it was.
 */
#include <nlohmann/json.hpp>

#include "game/Background.h"
#include "game/Camera.h"
#include "game/TimeOfDay.h"
#include "game/entities/Sticky.h"
#include "support/WorldFixture.h"
#include "userdata/UserData.h"

namespace qalam {
namespace {

using SaveTest = WorldFixture;

TEST_F(SaveTest, AWorldInFullSwingLoadsAndSavesAgainUnchanged) {
    SetHour(19);
    float x = 600;
    for (const Name type : {Name("lion"), Name("donkey"), Name("zebra"), Name("gecko"), Name("owl"), Name("redblock")})
        Put(type, x += 190);
    GetGame().SetNextMoonPhase(4);
    GetGame().GetBackground().sky.Eclipse();
    // Each round continues from the world just loaded, so a small loss would carry on into the
    // later saves. The 1.35 seconds between them catch the animals at twelve different moments.
    for (int round = 0; round < 12; ++round) {
        Run(1.35F);
        const std::string before = SavedWorld();
        SaveAndLoad();
        Json after = ParseJson(SavedWorld());
        // The first of the offers is drawn afresh on every visit; the rest must come back byte for byte.
        after["menuBlocks"][0] = ParseJson(before)["menuBlocks"][0];
        // Compares text, not values, so parsing and encoding again must also reproduce the same
        // key order and number format.
        ASSERT_EQ(EncodeJson(after), before) << round;
    }
}

// Its blend from sitting to walking still runs when prey makes it stop to watch; the watching pose waits its turn.
TEST_F(SaveTest, ALionSavedInMidBlendFinishesTheBlendsItHadStarted) {
    HoldHour(10);
    Put("lion", 900);
    Put("donkey", 1100);
    // Without a queued blend this gives an empty animation name, which is how the wait below tells
    // that one has been queued.
    const auto queued = [](const Entity& lion) { return lion.sprite->State().nextBlends.value_or(QueuedBlend{}); };
    ASSERT_TRUE(RunUntil(5, [&] { return !queued(FindAnimal("lion")).animation.Empty(); }));
    const Animal& before = FindAnimal("lion");
    const Playback playing = before.sprite->State();
    const Name mood = before.mood;
    const Name waiting = queued(before).animation;
    ASSERT_EQ(waiting, before.moodAnimations.Of(mood));

    SaveAndLoad();
    const Animal& lion = FindAnimal("lion");
    EXPECT_EQ(lion.mood, mood);
    EXPECT_EQ(lion.lastMood, mood);
    EXPECT_EQ(lion.sprite->AnimationName(), playing.animation);
    EXPECT_EQ(lion.sprite->State().nextAnimation, playing.nextAnimation);
    EXPECT_FLOAT_EQ(lion.sprite->State().blendTime, playing.blendTime);
    EXPECT_EQ(queued(lion).animation, waiting);
    EXPECT_TRUE(ComesToShow(lion, lion.moodAnimations.Of(mood), 1.1F));
    EXPECT_EQ(lion.mood, mood);
}

TEST_F(SaveTest, EarnedBlocksThatStillWaitAreSavedAndTrashedOnesAreNot) {
    for (const Name type : {Name("redblock"), Name("carrot")})
        GetGame().Spawn(GetGame().CreateEntity(type), {.byPlayer = true});
    // No update runs between this flag and the save, so the save itself has to leave the bread
    // out.
    Put("bread", 900).destroy = true;
    GetApp().OnSystem(SystemEvent::suspend);
    Relaunch();
    GoTo(scenes::game);
    EXPECT_EQ(Count("redblock"), 1);
    EXPECT_EQ(Count("carrot"), 1);
    EXPECT_EQ(Count("bread"), 0);
}

TEST_F(SaveTest, TheSimulatorDoesNotSaveWhenItIsClosed) {
    World simulator({.platform = Platform::simulator});
    simulator.Put("redblock", 900);
    simulator.GetApp().OnSystem(SystemEvent::exit);
    simulator.Relaunch();
    simulator.GoTo(scenes::game);
    EXPECT_EQ(simulator.Count("redblock"), 0);
}

TEST_F(SaveTest, WhatIsDamagedIsDroppedAndTheRestStillLoads) {
    LoadWorld(R"({"time": 23.99, "timeTarget": 1e30, "moonPhase": 9, "maxLevel": "many", "cameraPosition": [1e9, []],
        "menuBlocks": [{"block": "unicorn"}, 7], "entities": [
        7, {"type": "unicorn", "id": 200}, {"type": "redblock", "id": 47}, {"type": "redblock"},
        {"type": "lion", "id": 201, "position": {"x": 900, "y": 660}, "animation": "juggle", "lookDirection": 0,
         "velocity": [1e300, "fast"], "persistent": {"hungerTime": "soon", "Climbable": {"entity": 202}}},
        {"type": "zebra", "id": 201},
        {"type": "redblock", "id": 202, "position": {"x": 1200, "y": 600}, "persistent": {"jointTarget": {"entity": 203}}},
        {"type": "redblock", "id": 203, "position": {"x": 1270, "y": 600}, "persistent": {"jointTarget": {"entity": 202}}},
        {"type": "redblock", "id": 150, "position": {"x": 700, "y": 600}, "persistent": {"jointTarget": {"entity": 201}}}]})");
    Run(1);
    // Four remain: the lion 201 and the blocks 202, 203 and 150. Dropped are the bare 7, the
    // unknown type, the block whose id 47 belongs to a fixed piece, the one without an id, and the
    // zebra that repeats 201.
    EXPECT_EQ(GetGame().GetEntities().size(), 4U);
    // The clock starts at 23.99, so one second carries it past midnight once; the impossible
    // target has not sent it further.
    EXPECT_EQ(GetGame().GetTimeOfDay().currentDay, 1);
    EXPECT_EQ(GetGame().GetCamera().GetCenter().x, centreX);
    EXPECT_EQ(GetGame().data.ActiveLevel(), 1);

    const auto& lion = FindAnimal("lion");
    EXPECT_GT(lion.persistent.hungerTime, 100);
    EXPECT_FALSE(lion.persistent.Climbable.IsSet());
    const auto weldOf = [&](int id) { return dynamic_cast<Sticky&>(*GetGame().FindEntity(id)).JointTarget(); };
    // Blocks 202 and 203 name each other and only the first keeps the weld, so the pair is joined
    // once. Block 150 names the lion, which it cannot be welded to.
    EXPECT_TRUE(weldOf(202) && !weldOf(203) && !weldOf(150));
    EXPECT_EQ(Put("carrot", 900).id, 204);
}

TEST_F(SaveTest, AFileThatIsNoWorldIsKeptAsideBesideTheOnesKeptBefore) {
    const std::pair<const char*, const char*> damage[] = {{R"({"entities": [{"type": "li)", "gamestate.json.bad"},
                                                          {"[1, 2]", "gamestate.json.bad2"}};
    for (const auto& [text, kept] : damage) {
        LoadWorld(text);
        EXPECT_TRUE(GetGame().GetEntities().empty());
        SavedWorld();
    }
    // Both copies are read only after the second has been set aside, so a second damaged file that
    // replaced the first would show here.
    for (const auto& [text, kept] : damage) {
        EXPECT_EQ(GetContext().storage.Read(PlayerFile(1, kept), Folder::documents), text);
    }
}

TEST_F(SaveTest, ResizingTheWindowLaysTheSameWorldOutAgain) {
    Put("redblock", 900);
    GetApp().OnResize(Viewport::ForScreen({1600, 720}));
    Run(1);
    EXPECT_EQ(Count("redblock"), 1);
    EXPECT_NEAR(OnScreen({0, worldHeight}).y, GetStage().viewport.Bottom(), 0.01);
    // At 1600 by 720 a view 1024 wide is 1024 * 720 / 1600 = 460.8 high.
    EXPECT_LT(GetStage().viewport.Height(), 461);
}

}  // namespace
}  // namespace qalam
