/*
 * Opens an SDL window with a renderer, shows the stage in it and turns SDL's events into the
 * engine's own. Poll passes waiting events to translate, whose helpers may swallow them. Mouse and
 * fingers meet in point, where activePointer lets one press through at a time. The suspended flag
 * folds the various SDL events that hide or reveal the game into single suspend and resume events.
 */
#include "engine/display/Window.h"

#include <SDL.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/display/Surface.h"

namespace qalam {
namespace {

constexpr std::int64_t mousePointer = std::numeric_limits<std::int64_t>::min();
// 320 by 144 is 20:9, the widest shape that Viewport fills without borders.
constexpr int smallestWidth = 320;
constexpr int smallestHeight = 144;

void startVideo(bool headless) {
    // SDL could otherwise make mouse events out of touches and touches out of mouse events, and
    // one press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (headless) {
        // Has to precede SDL_InitSubSystem, which tries the drivers in this order.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen,dummy");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    Require(started, "cannot open the display: {}", SDL_GetError());
    // Without a display SDL falls back on drawing into memory, where the game would run unseen for ever.
    const bool fellBack =
        !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
    // A driver named through the hint, or the environment variable behind it, counts as a
    // deliberate choice and passes.
    Require(!fellBack, "there is no display to open a window on");
}

// KeyEvent::IsBack looks for exactly these two names, where SDL would say "Escape" and "AC Back".
Name keyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE) return "escape";
    if (key == SDLK_AC_BACK) return "back";
    return Name(SDL_GetKeyName(key));
}

}  // namespace

Window::Window(const Options& options) {
    startVideo(options.headless);
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Where there is no window manager, nobody else gives a full-screen window the screen's size.
    SDL_Rect area{0, 0, options.width, options.height};
    if (options.fullscreen) SDL_GetDisplayBounds(0, &area);
    window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags);
    Require(window != nullptr, "cannot open a window: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(window, smallestWidth, smallestHeight);
    if (!options.icon.empty()) SDL_SetWindowIcon(window, LoadSurface(options.icon).get());
    renderer.emplace(*window);
}

Window::~Window() {
    // The renderer was built on the window, so it has to go first; left to the member's own
    // destructor, it would outlive the window.
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Show(const Stage& stage) {
    stage.Paint(canvas);
    renderer->Draw(canvas);
    renderer->Present();
}

Bitmap Window::Capture(const Stage& stage) {
    stage.Paint(canvas);
    renderer->Draw(canvas);
    // Read before any Present, after which SDL no longer guarantees the frame's pixels.
    return renderer->ReadPixels();
}

std::optional<Window::Event> Window::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events that translate to nothing are skipped, so an empty result means that SDL's queue
        // has run dry.
        if (auto translated = translate(event)) return translated;
    }
    return std::nullopt;
}

void Window::Wait() {
    // A signal only sets a flag, which SDL looks at when it wakes.
    constexpr int longestSleep = 500;
    // The null pointer leaves the event in the queue for Poll. The sleep can also end with nothing
    // waiting.
    SDL_WaitEventTimeout(nullptr, longestSleep);
}

std::optional<Window::Event> Window::translate(const SDL_Event& event) {
    const auto finger = [&](TouchPhase phase) {
        return point(event.tfinger.fingerId, phase, {event.tfinger.x, event.tfinger.y});
    };
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return SystemEvent::exit;
        case SDL_APP_WILLENTERBACKGROUND: return setSuspended(true);
        case SDL_APP_DIDENTERFOREGROUND: return setSuspended(false);
        case SDL_WINDOWEVENT: return translateWindowEvent(event);
        case SDL_FINGERDOWN: return finger(TouchPhase::began);
        case SDL_FINGERMOTION: return finger(TouchPhase::moved);
        case SDL_FINGERUP: return finger(TouchPhase::ended);
        case SDL_MOUSEMOTION: return pointMouse(TouchPhase::moved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return pointMouse(event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended, event.button.x,
                              event.button.y);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return KeyEvent{keyName(event.key.keysym.sym), event.type == SDL_KEYUP ? KeyPhase::up : KeyPhase::down};
        default: return std::nullopt;
    }
}

std::optional<Window::Event> Window::translateWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return setSuspended(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setSuspended(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Resized{};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // TouchRouter ignores the position of a cancelled touch, so an empty one will do.
            return activePointer ? point(*activePointer, TouchPhase::cancelled, {}) : std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<Window::Event> Window::setSuspended(bool now) {
    // Only a change gives an event: a minimise followed by a move to the background suspends once.
    if (std::exchange(suspended, now) == now) return std::nullopt;
    activePointer.reset();
    return now ? SystemEvent::suspend : SystemEvent::resume;
}

std::optional<Window::Event> Window::pointMouse(TouchPhase phase, int x, int y) {
    int width = 1;
    int height = 1;
    // Mouse positions are in window units, which can differ from pixels on dense screens. As
    // fractions they match what SDL gives for fingers: 512 in a window 1024 wide is 0.5, which is
    // pixel 1024 of 2048.
    SDL_GetWindowSize(window, &width, &height);
    return point(
        mousePointer, phase,
        {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height)});
}

// The first pointer to go down is the finger; all others are ignored until it lifts.
std::optional<Window::Event> Window::point(std::int64_t pointer, TouchPhase phase, Vec2 fractionOfWindow) {
    if (phase == TouchPhase::began && !activePointer) activePointer = pointer;
    // Also drops mouse moves with no button down, since activePointer is then empty.
    if (activePointer != pointer) return std::nullopt;
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) activePointer.reset();
    return Touch{phase, renderer->ToContent(fractionOfWindow * renderer->PixelSize())};
}

}  // namespace qalam
