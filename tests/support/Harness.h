#pragma once

#include <functional>
#include <span>

#include "scenes/App.h"
#include "support/TemporaryFolder.h"

namespace qalam {

class Window;

/// The real game without a display, on a stepped clock, with a seed and a documents folder of its own.
class Harness {
public:
    struct Options {
        std::uint64_t seed = 1;
        Platform platform = Platform::ios;
        Vec2 screen{1024, 768};
        /// Choose `loopback` to hear the mix.
        AudioOutput audio = AudioOutput::silent;
        PhysicsRecording* physicsRecording = nullptr;
    };

    /// The stage is empty until `GoTo` opens a scene.
    explicit Harness(const Options& options);
    Harness() : Harness(Options{}) {}
    /// Fails the test if an animation was asked for that its skeleton lacks.
    ~Harness();

    App& GetApp() { return *app; }
    Context& GetContext() { return app->GetContext(); }
    Stage& GetStage() { return GetContext().stage; }
    const std::filesystem::path& Documents() const { return documents.Path(); }

    void GoTo(Name scene, const SceneParameters& parameters = {});
    Name CurrentScene() { return GetContext().scenes.CurrentName(); }
    /// Drops the game without warning it, and starts it again on the same documents.
    void Relaunch();

    void Step(int updates = 1);
    void Run(float seconds);
    /// Runs until the condition holds, and says whether it did within that time.
    bool RunUntil(float seconds, const std::function<bool()>& condition);

    // Touches are in stage units.
    void Touch(TouchPhase phase, Vec2 position) { app->OnTouch(phase, position); }
    void Tap(Vec2 position);
    /// One update passes between each point and the next.
    void Stroke(std::span<const Vec2> points);
    void Drag(Vec2 from, Vec2 to);
    void PressKey(Name key);

    /// How often a sound ("bell"), a line ("ZK-33") or a word ("lion") has started.
    int TimesPlayed(std::string_view name);

    Bitmap Capture();
    void SavePng(const std::filesystem::path& file);

private:
    Options options;
    TemporaryFolder documents;
    std::unique_ptr<App> app;
    std::unique_ptr<Window> window;
};

}  // namespace qalam
