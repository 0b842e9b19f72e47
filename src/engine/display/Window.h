#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"

union SDL_Event;

namespace qalam {

/// The window that shows the stage, and the source of touches, keys and life-cycle events.
class Window {
public:
    struct Options {
        std::string title;
        /// A picture for the title bar and the task switcher; none when empty.
        std::filesystem::path icon;
        int width = 1024;
        int height = 768;
        bool fullscreen = false;
        /// Draws into memory, with no display: for tests and tools.
        bool headless = false;
    };

    struct Touch {
        TouchPhase phase;
        Vec2 position;
    };
    struct Resized {};
    using Event = std::variant<Touch, KeyEvent, SystemEvent, Resized>;

    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Viewport GetViewport() const { return Viewport::ForScreen(renderer->PixelSize()); }
    void Preload(const Texture& texture) { renderer->Preload(texture); }
    void Show(const Stage& stage);
    Bitmap Capture(const Stage& stage);

    /// The next event, if one is waiting.
    std::optional<Event> Poll();
    /// Sleeps until an event is waiting.
    void Wait();

private:
    std::optional<Event> translate(const SDL_Event& event);
    std::optional<Event> translateWindowEvent(const SDL_Event& event);
    std::optional<Event> point(std::int64_t pointer, TouchPhase phase, Vec2 fractionOfWindow);
    std::optional<Event> pointMouse(TouchPhase phase, int x, int y);
    std::optional<Event> setSuspended(bool now);

    SDL_Window* window = nullptr;
    std::optional<Renderer> renderer;
    Canvas canvas;
    std::optional<std::int64_t> activePointer;
    bool suspended = false;
};

}  // namespace qalam
