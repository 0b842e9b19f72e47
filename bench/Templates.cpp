/*
 * Scores the letter templates against simulated hands, exact traces of other letters, scribbles
 * and reversed strokes, and prints the results to stderr. The four print helpers go through the
 * same two screens and the same glyphs, and share no state. Those that draw at random seed a
 * generator of their own for each screen, so the figures of one do not depend on what was printed
 * before it.
 */
#include "Templates.h"

#include <fmt/core.h>

#include <map>

#include "support/TemplateTrials.h"

namespace qalam {
namespace {

constexpr int triesPerForm = 300;
constexpr std::size_t worstShown = 5;
// `printHand` reads exactly two results, and the table's header calls them tablet and phone in
// this order.
constexpr Vec2 screens[] = {{1024, 768}, {1600, 720}};

struct NamedHand {
    const char* name;
    HandStyle style;
};

/// The typical hand, beginning each stroke about this share late and ending it on the dashes.
HandStyle typicalStartingLate(float share) {
    HandStyle style = HandStyle::Typical();
    style.lateStart = share;
    style.earlyEnd = 0;
    return style;
}

/// A typical hand, then each of its slips alone and stronger.
const NamedHand hands[] = {
    {"typical", HandStyle::Typical()},
    // On a phone the letter is about half as large under the finger as on a tablet.
    {"typical, slips half as large again", HandStyle::Typical().Larger(1.5F)},
    {"typical, without short starts and ends", typicalStartingLate(0)},
    {"typical, starts about 5% late", typicalStartingLate(0.05F)},
    {"typical, starts about 10% late", typicalStartingLate(0.1F)},
    {"exact", {}},
    {"late starts, about 5%", {.lateStart = 0.05F}},
    {"late starts, about 8%", {.lateStart = 0.08F}},
    {"late starts, about 10%", {.lateStart = 0.1F}},
    {"early ends, about 8%", {.earlyEnd = 0.08F}},
    {"overshoot, up to 12%", {.overshoot = 0.12F}},
    {"round corners, about 16", {.cornerCut = 16}},
    {"tilt, up to 15 degrees", {.tilt = 15}},
    {"sway, about 20", {.sway = 20}},
    {"size, 30% and width 25%", {.resize = 0.3F, .stretch = 0.25F}},
    {"dots off, up to 20", {.dotMiss = 20}},
    {"dots as rings, up to 10", {.dotRing = 10}},
};

// Prints one row of the table: the mean share on each screen, then the forms with the lowest
// shares, averaged over both screens.
void printHand(const NamedHand& hand, std::span<const Glyph> glyphs) {
    std::map<std::string, double> shareOfForm;
    std::vector<double> shareOnScreen;
    for (const Vec2 screen : screens) {
        const Viewport viewport = Viewport::ForScreen(screen);
        // Starting again from the same seed gives every hand the same sequence to draw from, so
        // adding or moving a row in `hands` leaves the draws of the others as they were.
        Random random(1);
        double sum = 0;
        for (const Glyph& glyph : glyphs) {
            const double share = ShareWrittenFirstTime(glyph, viewport, hand.style, random, triesPerForm);
            // Adding each screen's share divided by the number of screens makes a mean: 0.9 and
            // 0.7 give 0.45 + 0.35 = 0.8. This relies on each glyph having a form name of its own,
            // since glyphs with the same name would be added together.
            shareOfForm[FormName(glyph)] += share / std::size(screens);
            sum += share;
        }
        shareOnScreen.push_back(sum / static_cast<double>(glyphs.size()));
    }
    std::vector<std::pair<double, std::string>> worst;
    for (const auto& [name, share] : shareOfForm) worst.emplace_back(share, name);
    // Pairs compare by share first and by name on a tie, so the lowest shares lead and equal ones
    // come in a fixed order.
    std::ranges::sort(worst);
    std::string worstForms;
    for (std::size_t i = 0; i < std::min(worstShown, worst.size()); ++i) {
        worstForms += fmt::format("{}{} {:.0f}", i ? ", " : "", worst[i].second, worst[i].first * 100);
    }
    fmt::print(stderr, "    {:<40}{:7.1f}{:7.1f}   {}\n", hand.name, shareOnScreen[0] * 100, shareOnScreen[1] * 100,
               worstForms);
}

// Groups the confusions by the form that accepted the trace. A pair confused on both screens
// counts twice, and its letter is listed twice.
void printNeighbours(std::span<const Glyph> glyphs) {
    std::map<std::string, std::string> takenBy;
    std::size_t count = 0;
    for (const Vec2 screen : screens) {
        for (const Confusion& confusion : NeighboursTaken(glyphs, Viewport::ForScreen(screen))) {
            ++count;
            std::string& list = takenBy[FormName(*confusion.taken)];
            list += fmt::format("{}{}", list.empty() ? "" : " ", FormName(*confusion.written));
        }
    }
    fmt::print(stderr, "\n    exact traces of another letter that complete, on both screens: {}\n", count);
    for (const auto& [taken, written] : takenBy) fmt::print(stderr, "        {:<16} takes {}\n", taken, written);
}

/// A set of scribbles, drawn from its own seed.
struct ScribbleSet {
    const char* name;
    std::uint64_t seed;
    int perForm;
};

/// The set the scores were tuned against, and a larger one they never saw, to show that the tuning holds in general.
constexpr ScribbleSet seededScribbles{"scribbles", 1, 100};
constexpr ScribbleSet heldOutScribbles{"held-out scribbles", 2, 1000};

void printScribbles(const ScribbleSet& set, std::span<const Glyph> glyphs) {
    int scribbles = 0;
    std::map<std::string, int> scribbled;
    for (const Vec2 screen : screens) {
        const Viewport viewport = Viewport::ForScreen(screen);
        Random random(set.seed);
        for (const Glyph& glyph : glyphs) {
            const int taken = ScribblesTaken(glyph, viewport, random, set.perForm);
            // Forms that took no scribble stay out of the map, so the printed line names only
            // those that took at least one.
            if (taken) scribbled[FormName(glyph)] += taken;
            scribbles += taken;
        }
    }
    // With 50 glyphs, the seeded set would come to 2 * 50 * 100 = 10000 scribbles and the held-out
    // one to 100000.
    const std::size_t tried = std::size(screens) * glyphs.size() * set.perForm;
    fmt::print(stderr, "    {} taken for a first stroke: {} of {}", set.name, scribbles, tried);
    for (const auto& [form, taken] : scribbled) fmt::print(stderr, ", {} {}", form, taken);
    fmt::print(stderr, "\n");
}

void printBackwardStrokes(std::span<const Glyph> glyphs) {
    std::vector<std::string> backwards;
    for (const Vec2 screen : screens) {
        for (const Glyph& glyph : glyphs) {
            for (const std::size_t stroke : BackwardStrokesTaken(glyph, Viewport::ForScreen(screen))) {
                // Strokes are numbered from 0 in the code and from 1 in print. The screen is not
                // named, so a stroke taken on both appears twice.
                backwards.push_back(fmt::format("{} {}", FormName(glyph), stroke + 1));
            }
        }
    }
    fmt::print(stderr, "    strokes taken when drawn backwards: {}", backwards.size());
    for (const std::string& stroke : backwards) fmt::print(stderr, ", {}", stroke);
    fmt::print(stderr, "\n");
}

}  // namespace

void TraceTemplates(benchmark::State& state) {
    const std::span glyphs = Templates().All();
    // `main` registers this for one iteration; each further one would print the whole report
    // again.
    for (auto _ : state) {
        fmt::print(stderr, "letters completed first time, % of {} tries a form\n", triesPerForm);
        fmt::print(stderr, "    {:<40}{:>7}{:>7}   worst forms, both screens\n", "hand", "tablet", "phone");
        for (const NamedHand& hand : hands) printHand(hand, glyphs);
        printNeighbours(glyphs);
        printScribbles(seededScribbles, glyphs);
        printScribbles(heldOutScribbles, glyphs);
        printBackwardStrokes(glyphs);
    }
}

}  // namespace qalam
