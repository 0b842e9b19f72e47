#include <fmt/core.h>
#include <sys/resource.h>

#include "Samples.h"
#include "Templates.h"
#include "engine/display/Window.h"
#include "game/statemanager.h"
#include "menu/recognizer/GlyphTemplates.h"
#include "menu/recognizer/Recognizer.h"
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

void populate(World& world, const Crowd& crowd) {
    const BlockTypes& catalogue = world.GetContext().blockTypes;
    const BlockList kinds = crowd.walkersOnly ? BlockList{&catalogue.Get("donkey"), &catalogue.Get("zebra")}
                                              : catalogue.OfClass(classes::animal);
    if (crowd.right > levelWidth) world.OpenAllLevels();
    for (int i = 0; i < crowd.count; ++i) {
        const float x = std::lerp(crowd.left, crowd.right, static_cast<float>(i) / static_cast<float>(crowd.count));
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
    World world({.audio = AudioOutput::loopback});
    populate(world, screenful);
    world.GetGame().SetWeather(weathers::storm);
    for (auto _ : state) {
        world.Run(1);
        world.Capture();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MB, textures included"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// Physics steps on every second update, so one sample is the mean of two.
void update(State& state, const Crowd& crowd) {
    World world;
    populate(world, crowd);
    world.Run(2);
    std::optional<double>& inBox2d = world.GetGame().physics.secondsInBox2d;
    Samples time;
    Samples box2d;
    Samples allocations;
    for (auto _ : state) {
        inBox2d = 0;
        const std::size_t before = AllocationCount();
        const double both = Milliseconds([&] { world.Step(2); });
        allocations.Add(static_cast<double>(AllocationCount() - before) / 2);
        time.Add(both / 2);
        box2d.Add(*inBox2d * 1000 / 2);
    }
    time.Report(state, "ms an update");
    box2d.Report(state, "ms of it in Box2D");
    allocations.Report(state, "allocations an update");
    state.counters["update / Box2D"] = time.Median() / box2d.Median();
}

void storm(State& state) {
    World world;
    world.GetGame().SetWeather(weathers::storm);
    world.Run(5);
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
        Recognizer recognizer(stage, {30, 30, 520, 698});
        recognizer.SetEventListener([](const RecognizerEvent&) {});
        recognizer.SetLetter(glyph, 1);
        const geometry::Points body = ChildHandwriting(glyph, stage.viewport, random).front();
        stage.touches.Dispatch(TouchPhase::began, body.front());
        for (const Vec2 point : body) stage.touches.Dispatch(TouchPhase::moved, point);
        time.Add(Milliseconds([&] { stage.touches.Dispatch(TouchPhase::ended, body.back()); }));
    }
    time.Report(state, "ms to judge and redraw");
}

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
    for (const auto& [name, run, samples] : qalam::benchmarks)
        benchmark::RegisterBenchmark(name, run)->Iterations(samples);
    qalam::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
