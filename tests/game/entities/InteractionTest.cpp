#include "engine/physics/PhysicsRecording.h"
#include "game/entities/Entity.h"
#include "support/BareWorld.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

/// A block that hangs still in the air and writes down what it notices and does, in the order of each update.
class Watcher final : public Entity {
public:
    using Entity::Entity;

    std::vector<std::string> diary;
    bool holds = false;
    /// Without it, only its own kind and animals are noticed.
    bool noticesAnything = true;

private:
    void CreateInteractions() override {
        interaction.AddEye(eyes::FrontEye());
        // Of two eyes of one name the later counts: this one looks three widths straight ahead.
        interaction.AddEye({eyes::front, {0, 0}, {3, 0}});
        interaction.AddReaction(
            "redblock", [this](const Sighting&) { note("saw its like"); }, 70);
        if (noticesAnything) {
            interaction.AddReaction(
                "", [this](const Sighting&) { note("saw something"); }, 10);
        }
        interaction.AddReaction(classes::animal, [this](const Sighting&) { note("saw an animal"); });
        interaction.AddCollisionReaction(
            "pillow", [this](const Sighting& touch) { note(touch.source.Text()); }, 90);
        interaction.AddBehaviour([this] { note("last"); });
        interaction.AddBehaviour(
            [this] {
                note("second");
                return holds ? Flow::hold : Flow::next;
            },
            30);
        interaction.AddBehaviour([this] { note("first"); }, 20);
    }

    void note(std::string_view what) { diary.emplace_back(what); }
};

using Diary = std::vector<std::string>;

class InteractionTest : public WorldFixture {
protected:
    Watcher& hang(Vec2 position, bool noticesAnything = true) {
        BlockType record = GetContext().blockTypes.Get("redblock");
        record.pickable = false;
        record.physics->bodyType = BodyType::stationary;
        auto watcher = std::make_unique<Watcher>(Birth{GetGame(), record, GetGame().NextId()});
        watcher->noticesAnything = noticesAnything;
        return dynamic_cast<Watcher&>(GetGame().Spawn(std::move(watcher), {.at = position, .quiet = true}));
    }

    /// What it wrote in the update just run.
    Diary nextUpdate(Watcher& watcher) {
        watcher.diary.clear();
        Step();
        return watcher.diary;
    }
};

TEST_F(InteractionTest, ContactsComeBeforeSightingsEachByPriorityAndAHoldingBehaviourEndsTheChain) {
    constexpr Vec2 place{centreX, 300};
    Step();
    Watcher& watcher = hang(place);
    Watcher& other = hang(place + Vec2{2 * watcher.data.width, 0});
    EXPECT_EQ(nextUpdate(watcher), (Diary{"saw something", "saw its like", "first", "second", "last"}));
    EXPECT_EQ(other.diary, (Diary{"first", "second", "last"}));

    PutAt("pillow", place - Vec2{0, 80});
    Diary update;
    for (int updates = 0; updates < updatesPerSecond && std::ranges::count(update, "collision began") == 0; ++updates)
        update = nextUpdate(watcher);
    EXPECT_EQ(update, (Diary{"collision began", "saw something", "saw its like", "first", "second", "last"}));
    EXPECT_EQ(watcher.averageDelta, Vec2{});

    watcher.Flip();
    watcher.holds = true;
    EXPECT_EQ(nextUpdate(watcher), (Diary{"first", "second"}));
}

TEST_F(InteractionTest, ASightingReachesAReactionToTheTypeSeenAndNoOther) {
    constexpr Vec2 place{centreX, 300};
    Step();
    Watcher& watcher = hang(place, false);
    hang(place + Vec2{2 * watcher.data.width, 0});
    EXPECT_EQ(nextUpdate(watcher), (Diary{"saw its like", "first", "second", "last"}));
    watcher.Flip();
    EXPECT_EQ(nextUpdate(watcher), (Diary{"first", "second", "last"}));
}

// The eyes search the world once for all their rays. Played again on a bare world that casts each ray alone, the scene
// must give every ray the same answer and leave every body where the game left it.
TEST(EyesTest, SeeWhatEachRayCastAloneSeesAndLeaveTheWorldAsItWouldBe) {
    PhysicsRecording recording;
    World world({.physicsRecording = &recording});
    const BlockList animals = world.GetContext().blockTypes.OfClass(classes::animal);
    for (std::size_t i = 0; i < animals.size(); ++i) {
        const float x = 300 + static_cast<float>(i % 60) * 60;
        world.PutAnimal(animals[i]->type, x, i % 2 == 0 ? 1 : -1);
    }
    world.Put("redblock", 900);
    world.Put("redblock", 960);
    world.Put("pillow", 1020);
    constexpr int marks = 12;
    for (int mark = 0; mark < marks; ++mark) {
        world.Run(0.5F);
        world.GetGame().physics.MarkRecording();
    }
    world.GetGame().physics.StopRecording();

    BareWorld bare(recording);
    for (int mark = 0; mark < marks; ++mark) {
        bare.PlayToMark();
        EXPECT_EQ(bare.Mismatches(), 0) << "by half a second number " << mark + 1;
    }
    const auto sawSomething = [](const PhysicsRecording::Answer& answer) { return answer.body >= 0; };
    EXPECT_GT(std::ranges::count_if(recording.answers, sawSomething), 1000);
}

}  // namespace
}  // namespace qalam
