/*
 * Starts the program: reads the command line into `Options`, opens the window, builds the app with
 * its viewport and runs the loop until the window is closed. An option value that does not parse
 * is thrown as a CLI11 validation error, which `main` turns into status 2, while other exceptions
 * give the general failure status. The loop waits for work, hands the queued events to the app,
 * and then updates and draws, the last two only while the app is resumed.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <random>

#include "engine/display/Window.h"
#include "engine/system/Device.h"
#include "engine/system/FrameClock.h"
#include "scenes/App.h"

namespace {

using namespace qalam;

constexpr int badOptionStatus = 2;
/// In the resources.
constexpr std::string_view windowIconFile = "art/window-icon.png";

// Holds the defaults, which parsing overwrites. The seed is drawn from the random device unless
// `--seed` replaces it.
struct Options {
    Window::Options window{.title = "Qalam", .icon = ResourceFolder() / windowIconFile};
    App::Options app{.seed = std::random_device{}()};
};

/// Nothing unless the text is all digits, and the number fits.
std::optional<std::uint64_t> parseNumber(std::string_view text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // `from_chars` stops without an error at the first character that is not a digit: "12x" gives
    // 12 with `end` at the x, so the comparison is what rejects it. A number too large for 64 bits
    // sets `error` instead.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

void parseSize(const std::string& text, Window::Options& window) {
    constexpr std::uint64_t largestSide = 8192;
    const auto side = [&](const std::string& digits) {
        // Text that is no number becomes 0, and so fails the same range check as a real 0.
        const std::uint64_t pixels = parseNumber(digits).value_or(0);
        if (pixels < 1 || pixels > largestSide)
            throw CLI::ValidationError("--size", text + " is not a size such as 1024x768");
        return static_cast<int>(pixels);
    };
    const std::size_t cross = text.find('x');
    window.width = side(text.substr(0, cross));
    // Without an x, `cross + 1` would wrap round to 0 and read the whole text again, so "800"
    // would pass as 800 by 800. Passing no digits makes it fail. "800x600x2" fails as well,
    // because its height is read as "600x2".
    window.height = side(cross == std::string::npos ? "" : text.substr(cross + 1));
}

std::uint64_t parseSeed(const std::string& text) {
    if (const auto seed = parseNumber(text)) return *seed;
    throw CLI::ValidationError("--seed", text + " is not a whole number from 0 to 2^64 - 1");
}

std::filesystem::path parseFolder(const std::string& text) {
    if (text.empty()) throw CLI::ValidationError("--documents", "the folder has no name");
    return text;
}

Platform parsePlatform(const std::string& name) {
    if (name == "ios") return Platform::ios;
    if (name == "android") return Platform::android;
    if (name == "simulator") return Platform::simulator;
    throw CLI::ValidationError("--device", name + " is not ios, android or simulator");
}

// The callbacks keep references to `options` and run during parsing, so it must live at least that
// long.
void declareOptions(CLI::App& parser, Options& options) {
    const auto add = [&](const char* name, const char* value, const char* help, auto take) {
        parser.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    add("--documents", "DIR", "Where the saves go (default: your data folder)",
        [&](const std::string& text) { options.app.documents = parseFolder(text); });
    add("--size", "WxH", "The window's size (default: 1024x768)",
        [&](const std::string& text) { parseSize(text, options.window); });
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    add("--seed", "N", "Makes every random choice repeatable",
        [&](const std::string& text) { options.app.seed = parseSeed(text); });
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
            // Checked after the events, since one of them may have paused or ended the game; the
            // updates already counted for this round are then dropped.
            if (state != SystemEvent::resume) continue;
            for (int i = 0; i < updates; ++i) app.Update();
            window.Show(app.GetContext().stage);
        }
    }

    void operator()(const Window::Touch& touch) { app.OnTouch(touch.phase, touch.position); }
    void operator()(const KeyEvent& key) { app.OnKey(key); }
    void operator()(Window::Resized) { app.OnResize(window.GetViewport()); }
    void operator()(SystemEvent event) {
        // Exit is final: a resume that follows it in the same queue neither revives the loop nor
        // reaches the app.
        if (state == SystemEvent::exit) return;
        state = event;
        app.OnSystem(event);
    }

private:
    // While the game is paused, this sleeps until the window has something to report, instead of
    // going round the loop for nothing. It then restarts the clock and asks for no updates, as the
    // events must be handled before the state can change.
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
    // Losing the reader of the log must not end the game unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    if (options.app.documents.empty()) options.app.documents = DefaultDocumentsFolder();
    Window window(options.window);
    options.app.viewport = window.GetViewport();
    // Declared after the window, so it is destroyed before it.
    App app(options.app);
    try {
        const Images& images = app.GetContext().images;
        for (const MultiSheet* set : {&images.ui, &images.background, &images.skeletonParts})
            window.Preload(set->GetTexture());
        app.Start();
        Loop(window, app).Run();
    } catch (const std::exception& error) {
        // The app hears of the error while it still exists; `main` then prints the message and
        // sets the exit status.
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
            // Help is also a kind of `ParseError`, so it has to be caught here, or it would end as
            // a bad option with status 2. The parser prints the help and returns 0.
            return parser.exit(help);
        }
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "qalam: {}\n", error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? badOptionStatus : EXIT_FAILURE;
    }
}
