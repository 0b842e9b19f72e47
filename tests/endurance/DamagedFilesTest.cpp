/*
 * Saves a crowded world, damages the bytes of the player's files, and opens and plays the result,
 * over and over. After each visit the player's files must parse again and the files of another
 * player must be unchanged to the byte. The damage is applied to a copy of the last sound save, so
 * it does not pile up from visit to visit, and every twentieth visit a new save replaces that one.
 */
#include <nlohmann/json.hpp>

#include "endurance/Documents.h"
#include "endurance/Monkey.h"
#include "endurance/Mutation.h"
#include "endurance/Trial.h"

namespace qalam {
namespace {

constexpr int bystander = 2;

/// Damages what real visits have saved, and plays on with it.
class DamagedFiles : public testing::Test {
protected:
    /// The files of a small crowd in mid-act.
    PlayerDocuments freshSave() {
        // The old scene is left before the files are deleted, so that nothing it does on leaving
        // can end up in the new save.
        world.GetContext().scenes.Leave();
        DeletePlayerFiles(world.GetContext().storage, 1);
        world.LoadWorld(R"({"entities": []})");
        world.SetHour(random.Real(1, hoursInDay));
        world.GetGame().data.Succeeded(world.GetGame().GetMenu().GetIconList().back());
        monkey.Crowd(14);
        // Stopping after a random time of up to six seconds catches the crowd in different acts.
        inspector.Step(random.Int(0, 6 * updatesPerSecond));
        tapEverything();
        inspector.Step(random.Int(0, updatesPerSecond));
        world.GetContext().scenes.Leave();
        return ReadDocuments(world);
    }

    // Taken by value, so the caller's sound files stay as they were.
    PlayerDocuments damaged(PlayerDocuments documents) {
        for (auto& [path, bytes] : documents) bytes = Mutated(bytes, random);
        return documents;
    }

    // Some faults need time to show, so now and then a visit is a long one.
    int lengthOfVisit() {
        // Of 200 visits about one outlasts the longest act by a second, nine last four seconds,
        // and the other 190 last ten updates.
        const int draw = random.Int(1, 200);
        if (draw == 1) return static_cast<int>(Inspector::longestAct + 1) * updatesPerSecond;
        return draw <= 10 ? 4 * updatesPerSecond : 10;
    }

    void visit() {
        world.GoTo(scenes::game);
        inspector.Step(5);
        tapEverything();
        inspector.Step(lengthOfVisit());
        if (random.Int(1, 10) == 1) {
            for (const Name screen : {scenes::stats, scenes::mainmenu, scenes::game})
                world.GoTo(screen), inspector.Step(1);
        }
        world.GetContext().scenes.Leave();
    }

    void tapEverything() {
        world.GetGame().EffectEntities([](Entity& entity) {
            if (!entity.destroy && entity.random.Int(0, 1) == 0) entity.Clicked();
        });
    }

    // The world comes first because the monkey and the inspector are built on it, and members are
    // constructed in the order they are declared.
    World world{{.seed = trial::Seed()}};
    Random random{trial::Seed()};
    Monkey monkey{world, trial::Seed()};
    Inspector inspector{world};
};

TEST_F(DamagedFiles, AlwaysOpenAndPlayOnAndHarmNobodyElse) {
    constexpr int visitsPerSave = 20;
    // The bystander has to play once to have files at all. They are read only after freshSave has
    // left that scene, and the count below makes sure that the comparison is not between empty
    // maps.
    world.GoTo(scenes::game, {.player = bystander});
    PlayerDocuments sound = freshSave();
    const PlayerDocuments others = ReadDocuments(world, bystander);
    ASSERT_EQ(others.size(), playerFiles::all.size());

    for (int visits = 1; visits <= trial::Length(60); ++visits) {
        const PlayerDocuments documents = damaged(sound);
        WriteDocuments(world, documents);
        ASSERT_NO_THROW(visit()) << documents.at(PlayerFile(1, playerFiles::world));
        for (const auto& [path, bytes] : ReadDocuments(world)) ASSERT_FALSE(IsNull(ParseJson(bytes))) << path;
        ASSERT_EQ(ReadDocuments(world, bystander), others);
        if (visits % visitsPerSave == 0) sound = freshSave();
    }
}

}  // namespace
}  // namespace qalam
