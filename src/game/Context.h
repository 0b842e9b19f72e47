#pragma once

#include <optional>

#include "engine/core/Name.h"

namespace qalam {

class Adverts;
class Alphabet;
class Analytics;
class BlockTypes;
class Font;
class Images;
class Random;
class SoundPlayer;
class Sprites;
class Stage;
class Storage;
struct Device;
struct PhysicsRecording;
template <class Parameters>
class SceneManager;

namespace scenes {
inline constexpr Name mainmenu = "scenes.mainmenu";
inline constexpr Name game = "scenes.game";
inline constexpr Name stats = "scenes.stats";
}  // namespace scenes

/// What one scene tells the next. Each reads what it needs.
struct SceneParameters {
    int player = 1;
    Name language = "ar";
    std::optional<int> level;
};

/// The services that last for the whole run. The application owns them and hands this to every screen.
struct Context {
    const Device& device;
    Storage& storage;
    Random& random;
    Stage& stage;
    Images& images;
    Sprites& sprites;
    Font& font;
    SoundPlayer& soundPlayer;
    Adverts& adverts;
    const Analytics& analytics;
    const BlockTypes& blockTypes;
    const Alphabet& alphabet;
    SceneManager<SceneParameters>& scenes;
    PhysicsRecording* physicsRecording = nullptr;
};

}  // namespace qalam
