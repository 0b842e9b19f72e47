/*
 * Runs a whole App from a test, moving it on by counted updates and feeding it touches and keys.
 * Time passes only through Step, which Run, RunUntil and Stroke call; a tap or a key press takes
 * no update. The documents folder belongs to the harness and not to the app, so Relaunch finds
 * what the earlier app left there.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>

#include "engine/display/Window.h"

namespace qalam {
namespace {

void expectNoUnknownAnimations(App& app) {
    // ADD_FAILURE does not stop the test, so every name is reported.
    for (const auto& name : app.GetContext().sprites.UnknownAnimations()) ADD_FAILURE() << "unknown animation " << name;
}

}  // namespace

Harness::Harness(const Options& options) : options(options) {
    Relaunch();
}

Harness::~Harness() {
    expectNoUnknownAnimations(*app);
}

void Harness::Relaunch() {
    // The names are lost with the app, so they are checked before the reset. On the first launch
    // there is no app yet.
    if (app) expectNoUnknownAnimations(*app);
    // Without this the new app would be built while the old one still lived, both on the same
    // folder.
    app.reset();
    app = std::make_unique<App>(App::Options{.documents = documents.Path(),
                                             .seed = options.seed,
                                             .device = {.platform = options.platform},
                                             .viewport = Viewport::ForScreen(options.screen),
                                             .audio = options.audio,
                                             .physicsRecording = options.physicsRecording});
}

void Harness::GoTo(Name scene, const SceneParameters& parameters) {
    GetContext().scenes.GoTo(scene, parameters);
    GetContext().scenes.ApplyPendingChange();
}

void Harness::Step(int updates) {
    for (int i = 0; i < updates; ++i) app->Update();
}

void Harness::Run(float seconds) {
    // Rounded to the nearest update, so less than half an update's time runs none.
    Step(static_cast<int>(std::lround(seconds * updatesPerSecond)));
}

bool Harness::RunUntil(float seconds, const std::function<bool()>& condition) {
    // The condition is tested before each update, so one that already holds costs no time. It is
    // asked again on return and should therefore change nothing.
    for (auto left = std::lround(seconds * updatesPerSecond); left > 0 && !condition(); --left) Step();
    return condition();
}

void Harness::Tap(Vec2 position) {
    Touch(TouchPhase::began, position);
    Touch(TouchPhase::ended, position);
}

void Harness::Stroke(std::span<const Vec2> points) {
    // Needs at least one point; a single one amounts to a tap.
    Touch(TouchPhase::began, points.front());
    for (const Vec2 point : points.subspan(1)) {
        Step();
        Touch(TouchPhase::moved, point);
    }
    Touch(TouchPhase::ended, points.back());
}

void Harness::Drag(Vec2 from, Vec2 to) {
    constexpr int steps = 12;
    std::vector<Vec2> points;
    // Thirteen points, both ends included: from x 0 to 120 the finger moves 10 at a time, over 12
    // updates.
    for (int i = 0; i <= steps; ++i) points.push_back(Lerp(from, to, static_cast<float>(i) / steps));
    Stroke(points);
}

void Harness::PressKey(Name key) {
    app->OnKey({key, KeyPhase::down});
    app->OnKey({key, KeyPhase::up});
}

int Harness::TimesPlayed(std::string_view name) {
    // The slash makes it match the whole file name: "bell" does not count "doorbell.mp3".
    const std::string ending = fmt::format("/{}.mp3", name);
    const auto matches = [&](const std::string& file) { return file.ends_with(ending); };
    return static_cast<int>(std::ranges::count_if(app->GetAudio().Started(), matches));
}

Bitmap Harness::Capture() {
    const Window::Options headless{
        .width = static_cast<int>(options.screen.x), .height = static_cast<int>(options.screen.y), .headless = true};
    // Made at the first capture and then kept, even across a relaunch.
    if (!window) window = std::make_unique<Window>(headless);
    return window->Capture(GetStage());
}

void Harness::SavePng(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(Capture().SavePng(file)) << file;
}

}  // namespace qalam
