/*
 * Runs a fixed table of scenes through Google Benchmark and prints the counters that they set. The
 * scenes time their own steps with `Milliseconds` and keep them in `Samples`; the library supplies
 * the loop and carries the counters to `FigureReporter`. Several scenes fill a `World` from a
 * `Crowd` first. The `update` scenes also rehearse the same crowd, then check the timed run
 * against that rehearsal.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include "Samples.h"
#include "Templates.h"
#include "WorldHash.h"
#include "engine/display/Window.h"
#include "game/statemanager.h"
#include "menu/recognizer/GlyphTemplates.h"
#include "menu/recognizer/Recognizer.h"
#include "support/BareWorld.h"
#include "support/ChildHand.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

using benchmark::State;

/// Animals spread evenly over a stretch of the world.
struct Crowd {
    int count;
    float left;
    float right;
    /// Only the donkey and the zebra, in place of every animal in turn.
    bool walkersOnly = false;
};

constexpr Crowd walkers{100, 400, 3900, true};
constexpr Crowd menagerie{100, 400, 3900};
constexpr Crowd multitude{1000, 400, 16000};
constexpr Crowd screenful{100, 700, 1500};

// Opens all the levels before placing anything when the crowd reaches past `levelWidth`, then puts
// the animals down from left to right.
void populate(World& world, const Crowd& crowd) {
    const BlockTypes& catalogue = world.GetContext().blockTypes;
    const BlockList kinds = crowd.walkersOnly ? BlockList{&catalogue.Get("donkey"), &catalogue.Get("zebra")}
                                              : catalogue.OfClass(classes::animal);
    if (crowd.right > levelWidth) world.OpenAllLevels();
    for (int i = 0; i < crowd.count; ++i) {
        // Dividing by the count leaves the right edge itself empty: `walkers` stand 35 apart, from
        // 400 to 3865.
        const float x = std::lerp(crowd.left, crowd.right, static_cast<float>(i) / static_cast<float>(crowd.count));
        // The kinds take turns and every third animal gets -1, so with two kinds each of them gets
        // both values.
        world.PutAnimal(kinds[i % kinds.size()]->type, x, i % 3 == 0 ? -1 : 1);
    }
}

void launch(State& state) {
    for (auto _ : state) {
        state.counters["ms to the first picture"] = Milliseconds([] {
            Harness harness({.audio = AudioOutput::loopback});
            harness.GetApp().Start();
            harness.Capture();
        });
    }
}

void memory(State& state) {
    // Loopback output decodes and mixes the sounds, which silent output does not, so their samples
    // count towards the peak.
    World world({.audio = AudioOutput::loopback});
    populate(world, screenful);
    world.GetGame().SetWeather(weathers::storm);
    for (auto _ : state) {
        world.Run(1);
        world.Capture();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes. It is the highest that the process has reached in its
    // whole life, not only in this scene.
    state.counters["peak MB, textures included"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Plays a scene once, untimed, writing down what its physics does and a fingerprint of the world after each sample.
struct Rehearsal {
    PhysicsRecording physics;
    std::vector<std::uint64_t> worlds;
};

Rehearsal rehearse(const Crowd& crowd, int samples, int updatesASample) {
    Rehearsal rehearsal;
    World world({.physicsRecording = &rehearsal.physics});
    populate(world, crowd);
    world.Run(2);
    // This first mark closes the setting up and the run-in, which `update` plays back untimed. One
    // more mark closes each sample, so 600 samples leave 601 marks.
    world.GetGame().physics.MarkRecording();
    for (int sample = 0; sample < samples; ++sample) {
        world.Step(updatesASample);
        world.GetGame().physics.MarkRecording();
        rehearsal.worlds.push_back(WorldHash(world.GetGame()));
    }
    // The world holds a pointer into `rehearsal` and is torn down after the return, so recording
    // ends before that.
    world.GetGame().physics.StopRecording();
    return rehearsal;
}

// Physics steps on every second update, so one sample is the mean of two. Each sample of the game is followed by the
// same physics on a bare Box2D world, which is the floor that the game's time is measured against.
void update(State& state, const Crowd& crowd) {
    constexpr int updatesASample = 2;
    // `max_iterations` is the count that `main` registered, so there is one mark and one
    // fingerprint for each pass of the loop below.
    const Rehearsal rehearsal = rehearse(crowd, static_cast<int>(state.max_iterations), updatesASample);
    // Set up and run in exactly as in `rehearse`. A difference in these steps would make the
    // fingerprints disagree from the first sample.
    World world;
    populate(world, crowd);
    world.Run(2);
    BareWorld floor(rehearsal.physics);
    // Plays the run-in up to the first mark, so that the bare world and the game enter the loop at
    // the same point.
    floor.PlayToMark();
    Samples time;
    Samples bare;
    Samples allocations;
    int astray = floor.Mismatches();
    int otherWorlds = 0;
    std::size_t sample = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        time.Add(Milliseconds([&] { world.Step(updatesASample); }) / updatesASample);
        allocations.Add(static_cast<double>(AllocationCount() - before) / updatesASample);
        bare.Add(Milliseconds([&] { floor.PlayToMark(); }) / updatesASample);
        astray += floor.Mismatches();
        // Hashing stays outside both timed calls. `at` throws if the loop ever runs past the
        // rehearsed samples.
        otherWorlds += WorldHash(world.GetGame()) != rehearsal.worlds.at(sample++);
    }
    time.Report(state, "ms an update");
    bare.Report(state, "ms of bare Box2D doing the same");
    allocations.Report(state, "allocations an update");
    // This is a ratio of two medians, not the median of the ratios: 0.9 ms against 0.3 ms gives 3.
    state.counters["update / bare Box2D, median"] = time.Median() / bare.Median();
    state.counters["update / bare Box2D, 99th percentile"] = time.Percentile(99) / bare.Percentile(99);
    // Both are 0 when the bare world did the same work as the game.
    state.counters["same work? rays or bodies astray"] = astray;
    state.counters["same work? updates of another world"] = otherWorlds;
}

// One fingerprint for the world after each of many updates: the same seed must give the same figure whatever is made
// faster.
void fingerprint(State& state, const Crowd& crowd, int updates) {
    World world;
    populate(world, crowd);
    std::uint64_t chain = 0;
    for (auto _ : state) {
        for (int update = 0; update < updates; ++update) {
            world.Step();
            // The chain depends on the order as well as the values: fingerprints 5 and 7 give 5 *
            // 31 + 7 = 162, but 7 and 5 give 222. It wraps around in unsigned arithmetic, which is
            // well defined.
            chain = chain * 31 + WorldHash(world.GetGame());
        }
    }
    // Counters are doubles, which hold whole numbers exactly up to 2^53. Keeping the low 48 bits
    // means that no rounding can make two different figures look the same.
    constexpr std::uint64_t exactInADouble = (std::uint64_t{1} << 48) - 1;
    state.counters["fingerprint of every update"] = static_cast<double>(chain & exactInADouble);
}

void storm(State& state) {
    World world;
    world.GetGame().SetWeather(weathers::storm);
    world.Run(5);
    // Placed after the storm's run-in, so the animals have had a single step when the first
    // picture is painted.
    populate(world, screenful);
    Canvas canvas;
    Samples time;
    Samples drawCalls;
    for (auto _ : state) {
        world.Step();
        time.Add(Milliseconds([&] { world.GetStage().Paint(canvas); }));
        drawCalls.Add(static_cast<double>(canvas.Batches().size()));
    }
    time.Report(state, "ms to build the draw calls");
    drawCalls.Report(state, "draw calls");
}

void visit(State& state) {
    World world;
    populate(world, menagerie);
    world.Run(2);
    Samples saving;
    Samples entering;
    for (auto _ : state) {
        saving.Add(Milliseconds([&] { statemanager::SaveGame(world.GetGame()); }));
        // Leaving sits between the two timed calls and counts towards neither.
        world.GetContext().scenes.Leave();
        entering.Add(Milliseconds([&] { world.GoTo(scenes::game); }));
    }
    saving.Report(state, "ms to save, flush included");
    entering.Report(state, "ms to enter");
}

void judge(State& state) {
    Harness harness;
    Stage& stage = harness.GetStage();
    const GlyphTemplates glyphs(harness.GetContext().storage);
    Random& random = harness.GetContext().random;
    Samples time;
    for (auto _ : state) {
        const std::span all = glyphs.All();
        const Glyph& glyph = random.Pick(all);
        // A new recognizer for each pass, so that no stroke is judged after an earlier one.
        Recognizer recognizer(stage, {30, 30, 520, 698});
        recognizer.SetEventListener([](const RecognizerEvent&) {});
        recognizer.SetLetter(glyph, 1);
        const geometry::Points body = ChildHandwriting(glyph, stage.viewport, random).front();
        // The stroke arrives as touches: a beginning, a move for each point, and an end. Only the
        // dispatch of the end is timed.
        stage.touches.Dispatch(TouchPhase::began, body.front());
        for (const Vec2 point : body) stage.touches.Dispatch(TouchPhase::moved, point);
        time.Add(Milliseconds([&] { stage.touches.Dispatch(TouchPhase::ended, body.back()); }));
    }
    time.Report(state, "ms to judge and redraw");
}

// `samples` becomes the number of iterations. The fingerprint scenes have 1 because they loop over
// their updates inside it. Scenes run in this order, and a heavier one ahead of the memory scene
// would raise its figure, since a peak never falls.
const struct {
    const char* name;
    std::function<void(State&)> run;
    int samples;
} benchmarks[] = {
    {"launch to the main menu", launch, 1},
    {"memory with the sharp sheets", memory, 5},
    {"100 walkers", [](State& state) { update(state, walkers); }, 600},
    {"100 mixed animals", [](State& state) { update(state, menagerie); }, 600},
    {"1000 animals on four levels", [](State& state) { update(state, multitude); }, 300},
    {"100 mixed animals for 6000 updates", [](State& state) { fingerprint(state, menagerie, 6000); }, 1},
    {"1000 animals for 1200 updates", [](State& state) { fingerprint(state, multitude, 1200); }, 1},
    {"100 animals on screen in a storm", storm, 300},
    {"a world of 100 entities", visit, 50},
    {"a stroke", judge, 1000},
    {"glyph templates", TraceTemplates, 1},
};

/// Prints each scene's figures, one a line.
class FigureReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // `function_name` is the scene's name alone, without the iteration count that the full
            // name carries.
            fmt::print(stderr, "{}\n", run.run_name.function_name);
            for (const auto& [name, figure] : run.counters)
                fmt::print(stderr, "    {:<46}{:9.3f}\n", name, figure.value);
        }
    }
};

}  // namespace
}  // namespace qalam

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // With a fixed count the library does not search for one by running a scene repeatedly, and
    // `update` can tell how many samples to rehearse.
    for (const auto& [name, run, samples] : qalam::benchmarks)
        benchmark::RegisterBenchmark(name, run)->Iterations(samples);
    qalam::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
