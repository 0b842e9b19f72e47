/*
 * Puts each type in the block catalogue through a life in a world of its own: earned, run, saved,
 * loaded, tapped, thrown away or destroyed, then earned again. A count of display objects taken
 * beforehand is compared with the count afterwards, so that whatever a type leaves behind shows.
 * The types are read from the data file when the suite is registered, so a new type gets its test
 * without a change here.
 */
#include <nlohmann/json.hpp>

#include "engine/skeleton/SkeletonData.h"
#include "game/Camera.h"
#include "game/Level.h"
#include "libs/sprite/Sprites.h"
#include "support/Inspector.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

std::vector<std::string> allTypes() {
    // No fixture exists yet when the suite asks for its values, so a Storage is opened just for
    // this. value() throws if the catalogue cannot be read.
    const Json catalogue = ParseJson(Storage(ResourceFolder(), {}).Read("data/blocks.json", Folder::resources).value());
    const auto types = Keys(catalogue);
    return {types.begin(), types.end()};
}

// The weather keeps its pieces in hidden groups, for the next time.
std::size_t countObjects(const DisplayObject& object) {
    const auto* group = dynamic_cast<const Group*>(&object);
    if (!group) return 1;
    // A hidden group counts for nothing, itself included: a visible group holding two pictures and
    // a hidden group comes to 3.
    if (!group->isVisible) return 0;
    std::size_t count = 1;
    for (const auto& child : group->GetChildren()) count += countObjects(*child);
    return count;
}

/// What holds for every type of the catalogue, each earned in an empty world.
class EveryType : public WorldFixture, public testing::WithParamInterface<std::string> {
protected:
    /// All but the letter panel, whose offers differ from visit to visit.
    std::size_t objectsInWorld() {
        const Game& game = GetGame();
        // The view's own children are counted without descending into them; the groups listed
        // below are counted in depth.
        std::size_t count = game.view.GetChildren().size();
        for (const Group* group : {&game.skyGroup, &game.backLevelGroup, &game.gameGroup, &game.frontLevelGroup,
                                   &game.frontEnvironmentGroup, &game.uiGroup})
            count += countObjects(*group);
        return count;
    }

    // The entity may have ended already, have no picture or lie out of view. No finger is sent
    // then, so the test goes on for such types.
    void tap() {
        Entity* entity = Find(type);
        if (!entity || !entity->object) return;
        if (entity->body) LookAt(entity->X());
        const Vec2 point = entity->object->ContentPosition();
        if (GetStage().viewport.visible.Contains(point)) Tap(point);
    }

    /// As the child does it: with a finger, into the bin.
    void throwAway(Entity& entity) {
        // The Ref turns false when its entity is gone, at which point the plain reference could no
        // longer be used.
        const Ref<> thrown = entity;
        LookAt(entity.X());
        Drag(OnScreen(entity.Position()), bin);
        EXPECT_FALSE(thrown);
    }

    // A mood may have no animation at all, but one that is named must exist in the skeleton. Types
    // drawn without a skeleton have nothing to look up.
    void expectMoodAnimationsExist(const Entity& entity) {
        if (!Sprites::IsSkeletal(entity.data.filename)) return;
        const SkeletonData& skeleton = GetContext().sprites.SkeletonOf(entity.data.filename);
        for (const auto& [mood, animation] : entity.moodAnimations.Entries())
            EXPECT_TRUE(animation.Empty() || skeleton.FindAnimation(animation))
                << mood.Text() << ": " << animation.Text();
    }

    void expectSameSaveAfterLoading() {
        const Json before = savedEntities();
        SaveAndLoad();
        // The difference is a JSON patch, an empty array when both saves agree, so a failure
        // prints just the fields that changed.
        EXPECT_EQ(Json::diff(before, savedEntities()), Json::array()) << before;
    }

    // A loaded lift starts its movement over, and so does whatever falls or takes off.
    Json savedEntities() {
        constexpr std::array<Name, 7> restarted{"lift",      "glue",   "weight",    "meteor",
                                                "fireworks", "rocket", "paperplane"};
        Json entities = ParseJson(SavedWorld())["entities"];
        if (entities.empty() || std::ranges::count(restarted, type) == 0) return entities;
        for (const char* key : {"animating", "animationTime", "loop"}) entities[0].erase(key);
        // A lift must still be found at the same place and angle after loading; the other six
        // types may differ there too.
        if (type == "lift") return entities;
        for (const char* key : {"position", "rotation"}) entities[0].erase(key);
        return entities;
    }

    void expectNoTraceSince(std::size_t objectsBefore) {
        // In seconds. They pass before anything is counted, so that objects still fading out are
        // not taken for left-overs.
        constexpr int longestFade = 17;
        inspector.Step(longestFade * updatesPerSecond);
        inspector.CheckFocusIsFree();
        EXPECT_TRUE(GetGame().GetEntities().empty());
        EXPECT_EQ(objectsInWorld(), objectsBefore);
        EXPECT_EQ(GetGame().GetLevel().GroundLift(), 0);
        EXPECT_EQ(GetGame().GetCamera().YOffset(), 0);
        EXPECT_EQ(GetGame().GetWeather(), weathers::clear);
    }

    /// Whether hiding it would change the picture.
    bool isOnScreen(const Entity& entity) {
        const auto cornersDrawn = [&](bool shown) {
            // Sets the flag for one painting and keeps the old value, which is put back before
            // returning. With shown true an object that was hidden stays hidden, so both paintings
            // match and it counts as not on screen.
            const bool wasVisible = std::exchange(entity.object->isVisible, shown && entity.object->isVisible);
            GetStage().Paint(canvas);
            entity.object->isVisible = wasVisible;
            return canvas.Vertices().size();
        };
        // The object is tested first because the lambda dereferences it.
        return entity.object && cornersDrawn(true) > cornersDrawn(false);
    }

    void expectEffectIsSeenAndEnds(const Ref<>& effect) {
        constexpr int looksPerSecond = 4;
        constexpr int longestEffect = 300;
        // Decided before the loop, since the effect can no longer be asked once it has ended. One
        // without a picture only has to end.
        const bool hasPicture = effect && effect->object && !effect->data.filename.empty();
        bool wasSeen = false;
        for (int looks = 0; effect && looks < longestEffect * looksPerSecond; ++looks) {
            wasSeen = wasSeen || isOnScreen(*effect);
            // The looks are a quarter of a second apart, so a picture shown for less than that
            // could be missed.
            inspector.Step(updatesPerSecond / looksPerSecond);
        }
        EXPECT_FALSE(effect);
        EXPECT_TRUE(wasSeen || !hasPicture);
    }

    const Name type{GetParam()};
    Inspector inspector{*this};
    Canvas canvas;
};

TEST_P(EveryType, IsEarnedTappedSavedAndRemovedWithoutATrace) {
    Step(updatesPerSecond);
    // Counted after a first second of running; both lives of the type are measured against it.
    const std::size_t emptyWorld = objectsInWorld();
    expectMoodAnimationsExist(Earn(type));
    // Two rounds of different length, so that saving and tapping meet the type at several ages:
    // after 45, 90, 200 and 310 updates, not counting those that the helpers add.
    for (const int updates : {45, 110}) {
        inspector.Step(updates);
        expectSameSaveAfterLoading();
        tap();
        inspector.Step(updates);
        expectSameSaveAfterLoading();
    }
    // Looked up again because it may have ended by itself or been replaced by loading.
    if (Entity* earned = Find(type); earned && earned->data.pickable) throwAway(*earned);
    // Weather is not marked and has to end by itself in the time allowed below. The |= keeps a
    // mark that is already set.
    GetGame().EffectEntities([](Entity& entity) { entity.destroy |= !entity.Is(classes::weather); });
    RunUntil(60, [&] { return GetGame().GetEntities().empty(); });
    expectNoTraceSince(emptyWorld);

    SetHour(8);
    Entity& second = Earn(type);
    // An effect is watched until it ends; anything else only has to be visible after a second and
    // a half.
    if (second.Is(classes::effect)) {
        expectEffectIsSeenAndEnds(second);
        expectNoTraceSince(emptyWorld);
    } else {
        inspector.Step(updatesPerSecond * 3 / 2);
        EXPECT_TRUE(isOnScreen(second));
    }
    // Leaving with the second one possibly still in the world must empty the stage all the same.
    GetContext().scenes.Leave();
    EXPECT_TRUE(GetStage().GetChildren().empty());
}

// The type becomes part of the test's name, for which GoogleTest accepts only letters, digits and
// underscores, and no name twice.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryType, testing::ValuesIn(allTypes()),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace qalam
