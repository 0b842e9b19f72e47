#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/system/Device.h"
#include "engine/system/Http.h"
#include "engine/system/SceneManager.h"
#include "engine/system/Storage.h"
#include "engine/text/Font.h"
#include "game/Context.h"
#include "libs/Adverts.h"
#include "libs/Analytics.h"
#include "libs/Images.h"
#include "libs/SoundPlayer.h"
#include "libs/sprite/Sprites.h"
#include "userdata/Alphabet.h"
#include "userdata/BlockTypes.h"

namespace qalam {

struct PhysicsRecording;

/// The whole game without its window: owns every service and scene, and is driven by updates and events.
class App {
public:
    struct Options {
        std::filesystem::path documents;
        std::uint64_t seed = 0;
        Device device;
        Viewport viewport;
        AudioOutput audio = AudioOutput::soundCard;
        /// For the bench: each world that the game makes writes its physics down here, from empty.
        PhysicsRecording* physicsRecording = nullptr;
    };

    explicit App(const Options& options);
    ~App();

    /// Sends the install reports and opens the main menu.
    void Start();

    /// One sixtieth of a second.
    void Update();

    void OnTouch(TouchPhase phase, Vec2 position);
    void OnKey(const KeyEvent& event);
    void OnSystem(SystemEvent event);
    void OnResize(const Viewport& viewport);
    void OnUnhandledError(const char* message);

    Context& GetContext() { return context; }
    Audio& GetAudio() { return audio; }

private:
    BuildSettings settings = BuildSettings::Configured();
    Device device;
    Http http;
    Adverts adverts{settings, device.platform};
    Analytics analytics;
    Storage storage;
    Random random;
    Audio audio;
    Images images;
    Sprites sprites;
    Font font;
    Stage stage;
    BlockTypes blockTypes;
    Alphabet alphabet;
    SoundPlayer soundPlayer;
    SceneManager<SceneParameters> sceneManager{stage};
    Context context;

    std::uint64_t updates = 0;
    Ticket relayout;
};

}  // namespace qalam
