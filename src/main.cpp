#include <CLI/CLI.hpp>
#include <random>

#include "engine/display/Window.h"
#include "engine/system/FrameClock.h"
#include "scenes/App.h"

namespace {

using namespace qalam;

constexpr int badOptionStatus = 2;

struct Options {
    Window::Options window{.title = "Qalam"};
    App::Options app{.seed = std::random_device{}()};
};

void parseSize(const std::string& text, Window::Options& window) {
    constexpr int largestSide = 8192;
    char extra = 0;
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &window.width, &window.height, &extra) == 2;
    if (!parsed || std::min(window.width, window.height) < 1 || std::max(window.width, window.height) > largestSide) {
        throw CLI::ValidationError("--size", text + " is not a size such as 1024x768");
    }
}

Platform parsePlatform(const std::string& name) {
    if (name == "ios") return Platform::ios;
    if (name == "android") return Platform::android;
    if (name == "simulator") return Platform::simulator;
    throw CLI::ValidationError("--device", name + " is not ios, android or simulator");
}

void declareOptions(CLI::App& parser, Options& options) {
    const auto add = [&](const char* name, const char* value, const char* help, auto take) {
        parser.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    add("--documents", "DIR", "Where the saves go (default: your data folder)",
        [&](const std::string& text) { options.app.documents = text; });
    add("--size", "WxH", "The window's size (default: 1024x768)",
        [&](const std::string& text) { parseSize(text, options.window); });
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    parser.add_option("--seed", options.app.seed, "Makes every random choice repeatable")->type_name("N");
    add("--device", "NAME", "ios (default), android or simulator",
        [&](const std::string& text) { options.app.device.platform = parsePlatform(text); });
}

/// Feeds the window's events to the game and shows it, until the window is closed.
class Loop {
public:
    Loop(Window& window, App& app) : window(window), app(app) {}

    void Run() {
        while (state != SystemEvent::exit) {
            const int updates = waitForWork();
            while (const auto event = window.Poll()) std::visit(*this, *event);
            if (state != SystemEvent::resume) continue;
            for (int i = 0; i < updates; ++i) app.Update();
            window.Show(app.GetContext().stage);
        }
    }

    void operator()(const Window::Touch& touch) { app.OnTouch(touch.phase, touch.position); }
    void operator()(const KeyEvent& key) { app.OnKey(key); }
    void operator()(Window::Resized) { app.OnResize(window.GetViewport()); }
    void operator()(SystemEvent event) {
        if (state != SystemEvent::exit) app.OnSystem(state = event);
    }

private:
    int waitForWork() {
        if (state == SystemEvent::resume) return clock.WaitForUpdates();
        window.Wait();
        clock.Restart();
        return 0;
    }

    Window& window;
    App& app;
    FrameClock clock;
    SystemEvent state = SystemEvent::resume;
};

void play(Options options) {
    if (options.app.documents.empty()) options.app.documents = DefaultDocumentsFolder();
    Window window(options.window);
    options.app.viewport = window.GetViewport();
    App app(options.app);
    try {
        const Images& images = app.GetContext().images;
        for (const MultiSheet* set : {&images.ui, &images.background, &images.skeletonParts})
            window.Preload(set->GetTexture());
        app.Start();
        Loop(window, app).Run();
    } catch (const std::exception& error) {
        app.OnUnhandledError(error.what());
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App parser("Qalam: trace an Arabic letter and watch it come to life.", "qalam");
        declareOptions(parser, options);
        try {
            parser.parse(argc, argv);
        } catch (const CLI::CallForHelp& help) {
            return parser.exit(help);
        }
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "qalam: {}\n", error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? badOptionStatus : EXIT_FAILURE;
    }
}
