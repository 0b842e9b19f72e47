/*
 * Builds the services, then passes time, input and system events to the current scene. A scene's
 * request to go elsewhere stays pending while its handler runs; Start, Update, OnTouch and OnKey
 * each end by applying it. Timed work, the delayed relayout included, runs on the stage's
 * scheduler, which Update moves forward.
 */
#include "scenes/App.h"

#include "libs/InstallReports.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/StatsScene.h"

namespace qalam {

// Members are built in the order in which the class declares them, not the order written here, so
// context must stay declared after the services it is given.
App::App(const Options& options)
    : device(options.device),
      storage(ResourceFolder(), options.documents),
      random(options.seed),
      audio(options.audio, ResourceFolder()),
      images(storage, options.viewport.IsHighResolution()),
      sprites(storage, images),
      font(ResourceFolder() / gameFontFile),
      stage(options.viewport),
      blockTypes(storage),
      alphabet(storage),
      soundPlayer(audio),
      context{device,      storage, random,    stage,      images,   sprites,      font,
              soundPlayer, adverts, analytics, blockTypes, alphabet, sceneManager, options.physicsRecording} {
    soundPlayer.LoadSounds();
    sceneManager.Register(scenes::game, [this] { return std::make_unique<GameScene>(context); });
    sceneManager.Register(scenes::mainmenu, [this] { return std::make_unique<MainMenuScene>(context); });
    sceneManager.Register(scenes::stats, [this] { return std::make_unique<StatsScene>(context); });
}

App::~App() = default;

void App::Start() {
    SendSocialInstallReport(settings);
    SendInstallPing(settings, device, http);
    sceneManager.GoTo(scenes::mainmenu);
    // Applied at once, so that the menu does not wait for the first update.
    sceneManager.ApplyPendingChange();
}

void App::Update() {
    ++updates;
    // The time is worked out from the count, so rounding errors do not add up: at 60 updates a
    // second, update 90 gives 1.5 seconds.
    if (auto* scene = sceneManager.Current()) scene->OnFrame(static_cast<double>(updates) / updatesPerSecond);
    stage.scheduler.Advance(1000.0 / updatesPerSecond);
    audio.Update();
    adverts.Update();
    http.Update();
    sceneManager.ApplyPendingChange();
}

void App::OnTouch(TouchPhase phase, Vec2 position) {
    stage.touches.Dispatch(phase, position);
    sceneManager.ApplyPendingChange();
}

void App::OnKey(const KeyEvent& event) {
    if (auto* scene = sceneManager.Current()) scene->OnKey(event);
    sceneManager.ApplyPendingChange();
}

void App::OnSystem(SystemEvent event) {
    // Touches are cancelled before the scene hears of the event, and so before it saves anything
    // in answer.
    stage.touches.Cancel();
    if (event == SystemEvent::suspend) audio.Suspend();
    if (event == SystemEvent::resume) audio.Resume();
    if (auto* scene = sceneManager.Current()) scene->OnSystem(event);
}

// A scene is laid out for one shape of screen. It is shown with borders while the window is being dragged to another,
// and entered again once the window rests.
void App::OnResize(const Viewport& viewport) {
    constexpr float restingTime = 300;
    stage.viewport.pixelsPerUnit = viewport.pixelsPerUnit;
    // Each new size restarts the wait. A window dragged from height 600 to 800 and back to 600.5
    // before the time is up drops the change, and the scene stays as it is.
    relayout.Cancel();
    if (std::abs(viewport.Height() - stage.viewport.Height()) < 1) return;
    relayout = stage.scheduler.After(stage, restingTime, [this, viewport] {
        stage.touches.Cancel();
        // Must be in place before Reload, which lays the scene out for it.
        stage.viewport = viewport;
        sceneManager.Reload();
    });
}

void App::OnUnhandledError(const char* message) {
    if (auto* scene = sceneManager.Current()) scene->OnUnhandledError(message);
}

}  // namespace qalam
