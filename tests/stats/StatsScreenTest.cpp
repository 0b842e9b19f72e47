/*
 * Opens the statistics for a player and reads the tints, sizes and places of the pictures on the
 * page. The tests cover what a row shows for saved progress and for a letter without blocks, then
 * the arrows and the ways out, and last the fit on several screens. Progress has to be saved
 * before the scene is entered, since the page shows what it finds then.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/display/Image.h"
#include "libs/utils.h"
#include "stats/StatsPage.h"
#include "support/Descendants.h"
#include "support/Harness.h"
#include "userdata/BlockTypes.h"
#include "userdata/UserData.h"

namespace qalam {
namespace {

constexpr int next = 1;
constexpr int previous = -1;

/// The game, with what can be read off a statistics page.
class StatsVisit : public Harness {
public:
    using Harness::Harness;

    StatsLayout Layout() { return StatsLayout(GetStage().viewport); }
    void TapArrow(int step) { Tap(Layout().Arrow(step).Centre()); }
    // The call to at throws on an empty list, so a missing arrow fails the test instead of reading
    // past the end.
    Color ArrowTint(int step) { return DescendantsAt<Image>(GetStage(), Layout().Arrow(step).Centre()).at(0)->fill; }
    const Group& Row(int row) { return *DescendantsAt<Group>(GetStage(), {0, Layout().RowY(row)}).at(0); }

    /// The tint of the picture at that place of a row, if there is one.
    std::optional<Color> TintAt(float x, int row) {
        const auto pictures = DescendantsAt<Image>(Row(row), {x, Layout().RowY(row)});
        return pictures.empty() ? std::nullopt : std::optional(pictures[0]->fill);
    }

    int PicturesOfWidth(float width, int row) {
        // Exact comparison works for the widths asked for, 97.5 and 7, which a float holds
        // exactly.
        const auto matches = [&](const Image* picture) { return picture->size.x == width; };
        return static_cast<int>(std::ranges::count_if(DescendantsOf<Image>(Row(row)), matches));
    }
};

TEST(StatsScreen, ARowShowsThePlayersFormsStrokesAndEarnedBlocks) {
    StatsVisit stats;
    Context& context = stats.GetContext();
    UserData data(3, context.storage, context.random, context.soundPlayer, context.blockTypes, context.alphabet);
    LetterProgress& isolated = *data.Letters().GetLetter("alif", "isolated");
    LetterProgress& joined = *data.Letters().GetLetter("alif", "final");
    isolated.succeeded = 2;
    isolated.lastStrokes = {true, false, true};
    joined.succeeded = 1;
    joined.lastStrokes = {true};
    // Written through the same storage that the scene reads, and for the same player 3, or the
    // page would show an empty record.
    data.saveData();
    const BlockList& blocks = context.blockTypes.OfLetter("ba2");
    const auto egg = std::ranges::find(blocks, Name("egg"), &BlockType::type);
    // Icons run from right to left, 65 apart from 535: the third in the list would be at 535 - 2 *
    // 65 = 405.
    const float eggX = 535 - 65 * static_cast<float>(egg - blocks.begin());

    stats.GoTo(scenes::stats, {.player = 3});
    EXPECT_EQ(stats.TintAt(820, 0), colors::white);
    EXPECT_EQ(stats.TintAt(760, 0), std::nullopt);
    EXPECT_EQ(stats.TintAt(730, 0), colors::black);
    EXPECT_EQ(stats.PicturesOfWidth(97.5F, 0), 1);
    EXPECT_EQ(stats.PicturesOfWidth(7, 1), 2) << "only the empty bar's two ends";
    EXPECT_EQ(stats.TintAt(eggX, 1), colors::black);

    SaveMarks(context.storage, PlayerFile(3, playerFiles::blocks), {"egg"});
    // Entered again so that the page picks up the new mark, which turns the egg from black to
    // white.
    stats.GoTo(scenes::stats, {.player = 3});
    EXPECT_EQ(stats.TintAt(eggX, 1), colors::white);
}

TEST(StatsScreen, ALetterWithoutBlocksLeavesTheirPlacesEmpty) {
    StatsVisit stats;
    const Context& context = stats.GetContext();
    Json catalogue = loadJSON(context.storage, "data/blocks.json");
    for (auto record = catalogue.begin(); record != catalogue.end();) {
        // The call to erase returns the record after the removed one; advancing past that too
        // would skip a record.
        record = record->value("letter", "") == "ba2" ? catalogue.erase(record) : std::next(record);
    }
    const BlockTypes withoutBa(catalogue);
    // Differs from the real context in withoutBa alone. The fields are given by position, so their
    // order has to follow Context.
    Context trimmed{context.device,  context.storage,  context.random,      context.stage,   context.images,
                    context.sprites, context.font,     context.soundPlayer, context.adverts, context.analytics,
                    withoutBa,       context.alphabet, context.scenes};
    UserData data(1, context.storage, context.random, context.soundPlayer, context.blockTypes, context.alphabet);
    // Built directly on the stage, because the scene would use the full context.
    const StatsPage page(trimmed, stats.GetStage(), data, 1, [](int) {});

    const auto icons = [&](int row) {
        const auto& parts = stats.Row(row).GetChildren();
        // Block icons are groups and the row's other direct parts are not, so the cast tells them
        // apart.
        return std::ranges::count_if(parts, [](const auto& part) { return dynamic_cast<const Group*>(part.get()); });
    };
    EXPECT_EQ(icons(0), std::ssize(context.blockTypes.OfLetter("alif")));
    EXPECT_EQ(icons(1), 0);
    EXPECT_EQ(stats.PicturesOfWidth(7, 1), 2) << "the row still shows its letter, stars and bar";
}

TEST(StatsScreen, ArrowsTurnOnePageAtATimeAndStopAtTheCovers) {
    constexpr Color faint{0, 0, 0, 30};
    constexpr Color forest{127, 255, 127};
    constexpr Color savannah{255, 255, 127};
    StatsVisit stats;
    // The second tap falls while the page still slides and must be ignored.
    const auto turn = [&](int step) {
        stats.TapArrow(step);
        stats.Run(0.1F);
        stats.TapArrow(step);
        stats.Run(1);
    };
    stats.GoTo(scenes::stats, {.level = 3});
    EXPECT_EQ(stats.ArrowTint(previous), forest);
    turn(next);
    turn(next);
    // Two turns from level 3 reach the last page, 5. Arrows take the tint of the page they lead to
    // and are faint where there is none; the four turns back from 5 end on level 1.
    EXPECT_EQ(stats.ArrowTint(next), faint);
    EXPECT_EQ(stats.ArrowTint(previous), savannah);

    turn(previous);
    EXPECT_EQ(stats.ArrowTint(previous), forest);
    for (int i = 0; i < 3; ++i) turn(previous);
    EXPECT_EQ(stats.ArrowTint(previous), faint);
    EXPECT_EQ(stats.ArrowTint(next), forest);
}

TEST(StatsScreen, LeavesByTheIconOrTheKeyEvenWhileAPageSlides) {
    for (const Platform platform : {Platform::ios, Platform::android}) {
        StatsVisit stats({.platform = platform});
        stats.GoTo(scenes::stats);
        stats.TapArrow(next);
        stats.Run(0.2F);
        stats.Tap(stats.Layout().BackIcon().Centre());
        // On iOS the icon leads out; on Android the same tap changes nothing and the key does the
        // work. On iOS the key then arrives in the menu, where the title must not play again.
        EXPECT_EQ(stats.CurrentScene(), platform == Platform::ios ? scenes::mainmenu : scenes::stats);
        stats.PressKey("back");
        stats.Run(1);
        EXPECT_EQ(stats.CurrentScene(), scenes::mainmenu);
        EXPECT_EQ(stats.TimesPlayed("title"), 1);
    }
}

/// The filled bar lies on the empty one, so only the icons are compared with the rest.
bool partsCollide(const Group& row) {
    for (const auto& icon : row.GetChildren()) {
        const auto touches = [&](const auto& other) {
            // Comparing the pointers keeps an icon from being tested against itself.
            return other != icon && Collide(icon->BoundsInParent(), other->BoundsInParent());
        };
        if (dynamic_cast<const Group*>(icon.get()) && std::ranges::any_of(row.GetChildren(), touches)) return true;
    }
    return false;
}

TEST(StatsScreen, EveryPageFitsEveryScreen) {
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1024, 668}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        StatsVisit stats({.screen = screen});
        const StatsLayout layout = stats.Layout();
        for (const Rect& part : {layout.Title(), layout.BackIcon(), layout.Arrow(next), layout.Arrow(previous)}) {
            EXPECT_TRUE(Encloses(stats.GetStage().viewport.visible, part)) << screen.y;
            EXPECT_FALSE(Collide(layout.Frame(), part)) << screen.y;
        }
        for (int level = 1; level <= levelCount; ++level) {
            stats.GoTo(scenes::stats, {.level = level});
            stats.Run(0.3F);
            for (int row = 0; row < 7; ++row) {
                // The lane is one row high and as wide as the frame, centred on the row, so a part
                // that sticks out towards a neighbouring row fails.
                const Rect lane =
                    Rect::Around({layout.Frame().Centre().x, layout.RowY(row)}, {layout.Frame().w, layout.RowHeight()});
                EXPECT_TRUE(Encloses(lane, BoundsOnStage(stats.Row(row)))) << screen.y << ": " << level << ", " << row;
                EXPECT_FALSE(partsCollide(stats.Row(row))) << screen.y << ": " << level << ", " << row;
            }
        }
    }
}

}  // namespace
}  // namespace qalam
