/*
 * Drives a whole game through the shared fixture to check the world's fixed pieces, the camera's
 * limits, the map buttons and the pointers to animals out of sight. Input goes in as taps, drags,
 * keys or a direct camera move, and Run or Step then lets the world react before the outcome is
 * read. Two tests build a World of their own for another screen or platform.
 */
#include "game/Level.h"

#include <ranges>
#include <set>

#include "game/Camera.h"
#include "game/Indicator.h"
#include "game/UI.h"
#include "support/WorldFixture.h"
#include "userdata/UserData.h"

namespace qalam {
namespace {

using LevelTest = WorldFixture;
using CameraTest = WorldFixture;
using HudTest = WorldFixture;

// Ground steps by 256: id 22 stands at (22 - 6) * 256 = 4096. Around the river the step halves,
// with id 47 at 10240 + 128 and id 48 at 10368 + 128, and from 49 on it is 256 again.
TEST_F(LevelTest, PiecesKeepTheIdsThatSavedWorldsReferTo) {
    const struct {
        int id;
        Name className;
        float x;
    } pieces[] = {{6, "ground", 0},      {22, "ground", 4096}, {46, "shore", 10240},
                  {47, "river", 10368},  {48, "shore", 10496}, {49, "ground", 10752},
                  {71, "ground", 16384}, {92, "perch", 3695},  {108, "perch", 16060}};
    for (const auto& [id, className, x] : pieces) {
        const Entity* piece = GetGame().FindEntity(id);
        ASSERT_TRUE(piece && piece->Is(className)) << id;
        EXPECT_EQ(piece->X(), x) << id;
    }
    // These ids lie just outside the runs 6 to 71 and 92 to 108, so a piece added at an end of
    // either run shows here. The first block then takes 109.
    for (const int id : {0, 5, 72, 91, 109}) EXPECT_FALSE(GetGame().FindEntity(id)) << id;
    EXPECT_EQ(Put("redblock", 900).id, 109);
    EXPECT_EQ(GetGame().GetLevel().FindNearestPerch(3000)->parent.id, 95);
}

TEST_F(LevelTest, ANewWorldHasStartersOnTheGround) {
    LoadWorld("{}");
    const auto& starters = GetGame().GetEntities();
    ASSERT_TRUE(starters.size() >= 3 && starters.size() <= 6);
    for (const auto& starter : starters) EXPECT_LT(starter->id, 0);
    Run(1);
    // Y grows downwards, so smaller is higher: a starter 90 tall must be more than 30 above the
    // ground line after its second of settling.
    for (const auto& starter : starters) EXPECT_LT(starter->Y(), groundY - starter->data.height / 3);
}

TEST_F(CameraTest, DraggingTheViewStopsAtTheEndsOfTheOpenWorld) {
    const Camera& camera = GetGame().GetCamera();
    // Six drags of 650 make 3900, more than the 3197 between the two limits, so the second
    // direction can cross the whole range.
    for (const auto& [from, to, limit] : {std::tuple(900.0F, 250.0F, 3584.0F), std::tuple(250.0F, 900.0F, 387.0F)}) {
        for (int i = 0; i < 6; ++i) Drag({from, 300}, {to, 300});
        Run(3);
        EXPECT_NEAR(camera.GetCenter().x, limit, 1);
    }
}

TEST_F(CameraTest, ALevelCountsAsInViewOnlyOnceTheCameraIsWellIntoIt) {
    OpenAllLevels();
    Camera& camera = GetGame().GetCamera();
    // The switch lies 140 past a level's left edge: 4096 + 140 = 4236 separates level 1 from 2,
    // and 12288 + 140 = 12428 separates 3 from 4.
    for (const auto& [x, level] :
         {std::pair(4235.0F, 1), std::pair(4237.0F, 2), std::pair(12427.0F, 3), std::pair(12429.0F, 4)}) {
        camera.SetPosition({x, 384});
        Step();
        EXPECT_EQ(camera.VisibleLevel(), level) << x;
        // The letter panel covers the left of the screen, so what shows lies right of the centre.
        EXPECT_FALSE(camera.IsVisible(x - 420)) << x;
        EXPECT_TRUE(camera.IsVisible(x + 559)) << x;
    }
    // From the left or the right a pan stops just inside the forest, and from within it goes to its middle.
    for (const auto& [from, to] :
         {std::pair(1000.0F, 4608.0F), std::pair(9000.0F, 7680.0F), std::pair(6000.0F, 6144.0F)}) {
        camera.SetPosition({from, 384});
        // The forest spans 4096 to 8192. Coming from the left the pan stops 512 inside, at 4608,
        // from the right at 8192 - 512 = 7680, and from within at the midpoint, 6144.
        camera.PanToLevel(2);
        Run(3);
        EXPECT_NEAR(camera.GetCenter().x, to, 1) << from;
    }
}

TEST_F(CameraTest, AMapButtonGoesToAnOpenLevelWhichIsThenAnnouncedOnce) {
    const Vec2 forestButton{418, 48};
    Tap(forestButton);
    Run(3);
    EXPECT_EQ(GetGame().data.ActiveLevel(), 1);

    OpenAllLevels();
    // Going to the forest twice, with another button between, shows that a second arrival does not
    // play the sound again.
    for (const Vec2 button : {forestButton, Vec2{290, 48}, forestButton}) {
        Tap(button);
        Run(8);
    }
    EXPECT_NEAR(GetGame().GetCamera().GetCenter().x, 4608, 1);
    EXPECT_EQ(GetGame().data.ActiveLevel(), 2);
    EXPECT_EQ(TimesPlayed("ZK-28"), 1);
    EXPECT_EQ(TimesPlayed("ZK-29"), 1);
}

TEST_F(HudTest, AMapButtonWhoseLevelOpensLosesItsLock) {
    // The middle of the savannah's button, which holds the lock, above its stars.
    const auto savannah = [this] {
        Step();
        const Bitmap screen = Capture();
        std::vector<Pixel> middle;
        for (int y = 22; y < 66; ++y) {
            for (int x = 500; x < 592; ++x) middle.push_back(screen.At(x, y));
        }
        return middle;
    };
    // Counts the pixels whose channel differences add up to more than 24, so slight shading is
    // ignored: 8 in each channel does not count, 9 does. The range comes from a, so b must be at
    // least as long.
    const auto differs = [](const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
        return std::ranges::count_if(std::views::iota(std::size_t{0}, a.size()), [&](std::size_t i) {
            return std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 24;
        });
    };
    const std::vector<Pixel> locked = savannah();
    GetGame().data.Unlock();
    GetGame().GetUI().UpdateMapButtons();
    const std::vector<Pixel> opened = savannah();

    // The records are saved on the way out, so the next visit builds every button open.
    LoadWorld(R"({"time": 8, "entities": []})");
    const std::vector<Pixel> openFromTheStart = savannah();
    // The sampled area holds 44 * 92 = 4048 pixels. The lock must change more than 500 of them,
    // while a button opened in place may differ from one built open in fewer than 20.
    EXPECT_GT(differs(locked, openFromTheStart), 500);
    EXPECT_LT(differs(opened, openFromTheStart), 20);
}

TEST_F(CameraTest, TappingTheIndicatorOfAnAnimalOutOfSightFollowsIt) {
    const Animal& near = PutAnimal("donkey", 1000);
    const Animal& far = PutAnimal("zebra", 2500);
    Step(2);
    EXPECT_FALSE(near.indicator->IsShown());
    EXPECT_TRUE(far.indicator->IsShown());

    Tap({950, 550});
    Run(3);
    EXPECT_NEAR(GetGame().GetCamera().GetCenter().x, far.X() - 40, 30);
    // The camera has left the donkey behind, so the two pointers swap.
    EXPECT_TRUE(near.indicator->IsShown());
    EXPECT_FALSE(far.indicator->IsShown());
}

TEST_F(CameraTest, APointerMovesDownOnceTheAnimalBelowItComesIntoSight) {
    const Animal& nearer = PutAnimal("donkey", 2500);
    const Animal& further = PutAnimal("zebra", 3600);
    Step(2);
    EXPECT_EQ(further.indicator->Position(), (Vec2{950, 485}));

    Tap({950, 550});
    Run(3);
    EXPECT_FALSE(nearer.indicator->IsShown());
    ASSERT_TRUE(further.indicator->IsShown());
    EXPECT_EQ(further.indicator->Position(), (Vec2{950, 550}));
}

TEST_F(CameraTest, ManyAnimalsOutOfSightAllKeepAPointerOnTheScreenClearOfTheButtons) {
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1600, 720}}) {
        World world({.screen = screen});
        std::vector<const Animal*> animals;
        // Pointers stack upwards from 550 in steps of 65, so a tenth in the same column would
        // stand at 550 - 9 * 65 = -35, off the screen. Some must go elsewhere, and the set below
        // shows that no two share a place.
        for (int i = 0; i < 10; ++i) animals.push_back(&world.PutAnimal("snail", 2600 + 40 * static_cast<float>(i)));
        world.Step(2);

        const Rect below = world.GetStage().viewport.visible;
        std::set<std::pair<float, float>> places;
        for (const Animal* animal : animals) {
            ASSERT_TRUE(animal->indicator->IsShown());
            const Vec2 place = animal->indicator->Position();
            EXPECT_TRUE(place.x > 512 && place.x < below.Right() - 29 && place.y - 32 >= below.y + 100 &&
                        place.y + 32 <= below.Bottom())
                << place.x << ", " << place.y << " on " << screen.x;
            places.emplace(place.x, place.y);
        }
        EXPECT_EQ(places.size(), animals.size());
        EXPECT_EQ(animals[0]->indicator->Position(), (Vec2{950, 550}));
        EXPECT_EQ(animals[2]->indicator->Position(), (Vec2{950, 420}));
    }
}

TEST_F(CameraTest, OnlyIosAndTheSimulatorHaveAnExitButtonButTheBackKeyAlwaysLeaves) {
    Tap({982, 42});
    EXPECT_EQ(CurrentScene(), scenes::stats);

    World android({.platform = Platform::android});
    android.Tap({982, 42});
    EXPECT_EQ(android.CurrentScene(), scenes::game);
    android.PressKey("back");
    EXPECT_EQ(android.CurrentScene(), scenes::stats);
}

}  // namespace
}  // namespace qalam
