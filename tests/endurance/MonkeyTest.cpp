/*
 * Plays whole games from a seed and checks that nothing breaks, that equal seeds save equal
 * documents, and that repeated visits to the screens leave memory use level. The seed picks the
 * platform as well as the moves. The environment can change seed and length, so the expectations
 * have to hold for other values than the usual ones.
 */
#include <malloc.h>

#include "endurance/Documents.h"
#include "endurance/Monkey.h"
#include "endurance/Trial.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace qalam {
namespace {

World::Options anyDevice() {
    constexpr Platform platforms[] = {Platform::android, Platform::ios, Platform::simulator};
    // The remainder keeps the index within the table: the usual seed 1 plays on ios, seed 3 on
    // android.
    return {.seed = trial::Seed(), .platform = platforms[trial::Seed() % std::size(platforms)]};
}

std::size_t bytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

TEST(Endurance, AMonkeyBreaksNothing) {
    World world(anyDevice());
    Monkey monkey(world, trial::Seed());
    monkey.Crowd(25);
    monkey.Play(static_cast<float>(trial::Length(120)));
}

// The two games exist side by side, so that nothing of the one has the address that it has in the other.
TEST(Endurance, TheSameSeedAndTouchesSaveTheSameBytes) {
    World first(anyDevice());
    World second(anyDevice());
    for (World* world : {&first, &second}) {
        Monkey monkey(*world, trial::Seed());
        monkey.Crowd(40);
        monkey.Play(static_cast<float>(trial::Length(30)));
        world->GetContext().scenes.Leave();
    }
    for (int player = 1; player <= playerCount; ++player)
        EXPECT_EQ(ReadDocuments(first, player), ReadDocuments(second, player));
}

TEST(Endurance, VisitsLeaveNoMemoryBehind) {
    constexpr int warmingVisits = 3;
    constexpr std::size_t slack = 32 * 1024;
    World world(anyDevice());
    world.OpenAllLevels();
    float x = 400;
    for (const BlockType& record : world.GetContext().blockTypes.List()) world.PutAt(record.type, {x += 100, 500});
    world.GoTo(scenes::mainmenu);
    const PlayerDocuments oneOfEverything = ReadDocuments(world);
    Inspector inspector(world);
    const auto visit = [&](int times) {
        for (int i = 0; i < times; ++i) {
            // Every round starts from the same documents, so growth cannot come from a saved game
            // that gets longer.
            WriteDocuments(world, oneOfEverything);
            for (const Name screen : {scenes::game, scenes::stats, scenes::mainmenu}) {
                world.GoTo(screen);
                inspector.Step(updatesPerSecond * 2 / 3);
            }
        }
        return bytesInUse();
    };
    const std::size_t warm = visit(warmingVisits);
    const std::size_t atLast = visit(trial::Length(6));
    Log("{} bytes were in use after the first visits, {} after the last", warm, atLast);
    // What is made once belongs to the first three visits and is not counted. The allowance does
    // not grow with the number of visits, and adding it to the earlier count avoids an unsigned
    // wrap when memory use has fallen.
    EXPECT_LT(atLast, warm + slack);
}

}  // namespace
}  // namespace qalam
