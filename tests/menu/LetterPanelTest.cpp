/*
 * Plays whole lessons through touches, keys and game time, then reads the outcome from the panel,
 * the spoken lines, the letter's progress and the blocks in the world. The shared fixture enters
 * the game with an empty world and waits until it settles; a test then typically fixes an offer,
 * opens the panel from its icon, and writes or scribbles. Help, recording of strokes, giving up,
 * opening unasked and leaving halfway are driven this way, and two derived fixtures check the
 * layout on other screens.
 */
#include <gmock/gmock.h>

#include "game/entities/Entity.h"
#include "scenes/GameScene.h"
#include "support/Harness.h"
#include "support/ScreenName.h"
#include "support/Slate.h"

namespace qalam {
namespace {

using testing::ElementsAre;

/// A new player's first visit to an empty world.
class LetterPanelTest : public testing::Test, public Harness {
protected:
    using Harness::Run;

    // Rows lie a fifth of the view's height apart, evenly about its middle: with a height of 768
    // the step is 153.6, which puts the first two at about 154 and 307.
    static constexpr Vec2 firstIcon{65, 154};
    static constexpr Vec2 secondIcon{65, 307};
    static constexpr Vec2 besideThePanel{950, 600};

    // The world file must be written before the scene is entered, or the visit would not start
    // from it. The failed wait is an EXPECT because ASSERT returns from its function and cannot be
    // used in a constructor.
    explicit LetterPanelTest(const Options& options = {}) : Harness(options) {
        GetContext().storage.Write(PlayerFile(1, playerFiles::world), R"({"entities": []})");
        GoTo(scenes::game);
        EXPECT_TRUE(RunUntil(20, [&] { return TimesPlayed("ZK-21") == 1; }));
        Run(0.5F);
    }

    GameScene& scene() { return dynamic_cast<GameScene&>(*GetContext().scenes.Current()); }
    LetterPanel& panel() { return scene().GetPanel(); }
    Game& game() { return scene().GetGame(); }
    LetterProgress& isolated(Name letter) { return *game().data.Letters().GetLetter(letter, "isolated"); }
    // A block that waits for its first touch is not yet an entity, so both lists count.
    std::size_t spawned() { return game().GetEntities().size() + game().WaitingBlocks().size(); }
    Vec2 nib() { return panel().GetPen().GetDisplayObject().ContentPosition(); }
    Handwriting strokesOf(Name letter) {
        return ExactHandwriting(Templates().Find(letter, "isolated"), GetStage().viewport);
    }
    void scribble() { Drag({100, 300}, {120, 300}); }

    int timesPlayed(std::initializer_list<std::string_view> lines) {
        int times = 0;
        for (const std::string_view line : lines) times += TimesPlayed(line);
        return times;
    }

    // Replaces whatever offer the second slot holds, so a test knows its block and letter. The
    // progress pointer comes from the current game's data, so the scene must be entered first.
    void offerSecond(Name block, Name letter) {
        std::vector<BlockOffer> offers = panel().GetIconList();
        offers[1] = {block, &isolated(letter)};
        panel().SetIcons(offers);
    }

    void open(Vec2 icon) {
        Tap(icon);
        ASSERT_TRUE(RunUntil(1, [&] { return panel().IsOpen(); }));
    }

    void write(Name letter) { TraceLetter(GetStage(), Templates().Find(letter, "isolated")); }

    bool penReaches(Vec2 point, float seconds = 15) {
        return RunUntil(seconds, [&] { return (nib() - point).Length() < 20; });
    }
};

TEST_F(LetterPanelTest, ATracedLetterEarnsItsBlock) {
    offerSecond("lion", "alif");
    open(secondIcon);
    EXPECT_TRUE(game().Paused());
    EXPECT_TRUE(penReaches(strokesOf("alif")[0].front()));
    EXPECT_TRUE(penReaches(strokesOf("alif")[0].back()));
    EXPECT_TRUE(RunUntil(10, [&] { return TimesPlayed(GetContext().blockTypes.Get("lion").sound) == 1; }));
    EXPECT_EQ(timesPlayed({"ZK-23", isolated("alif").sound, "ZK-35"}), 3);

    write("alif");
    // The game resumes with the last accepted stroke, but the block is held back: still none after
    // 0.6 seconds, one after 2.1.
    EXPECT_FALSE(game().Paused());
    EXPECT_EQ(TimesPlayed("success"), 1);
    Run(0.6F);
    Tap(firstIcon);
    EXPECT_EQ(spawned(), 0) << "not before the stars have gone";
    Run(1.5F);
    EXPECT_FALSE(panel().IsOpen()) << "the icons rest while the stars run";
    ASSERT_EQ(spawned(), 1);
    EXPECT_EQ(game().GetEntities().front()->type.Text(), "lion");
    EXPECT_NE(panel().GetIconList()[1].block.Text(), "lion");
    EXPECT_EQ(timesPlayed({"ZK-14", "ZK-15", "ZK-16", "ZK-17", "ZK-18", "ZK-19"}), 1);

    GoTo(scenes::game);
    EXPECT_EQ(isolated("alif").succeeded, 1);
    EXPECT_TRUE(game().data.Blocks().SpawnedBlock("lion"));
}

TEST_F(LetterPanelTest, EveryStrokeIsRecordedAndARejectionBringsBackHelp) {
    offerSecond("egg", "ta2");
    isolated("ta2").helpLevel = 3;
    const Handwriting strokes = strokesOf("ta2");
    open(secondIcon);
    Stroke(strokes[0]);
    scribble();
    // The rejection takes the level from 3 to 2, and finishing the letter takes it back to 3.
    EXPECT_EQ(isolated("ta2").helpLevel, 2);
    EXPECT_TRUE(penReaches(strokes[1].front()));
    EXPECT_EQ(timesPlayed({"ZK-11", "ZK-12", "ZK-13"}), 1);
    Step(5);
    Stroke(strokes[1]);
    Stroke(strokes[2]);
    Run(3);
    EXPECT_THAT(isolated("ta2").lastStrokes, ElementsAre(true, false, true, true));
    EXPECT_EQ(isolated("ta2").helpLevel, 3);
}

TEST_F(LetterPanelTest, APractisedChildIsOnlyEncouraged) {
    isolated("alif").helpLevel = LetterProgress::noHelp;
    open(firstIcon);
    EXPECT_FALSE(penReaches(strokesOf("alif")[0].front()));
    EXPECT_EQ(timesPlayed({"ZK-7", "ZK-8", "ZK-9"}), 1);
    scribble();
    EXPECT_TRUE(penReaches(strokesOf("alif")[0].front()));
}

TEST_F(LetterPanelTest, ASlipDuringTheEncouragementStillBringsADemonstration) {
    isolated("alif").helpLevel = LetterProgress::noHelp;
    open(firstIcon);
    // A line counts as played from its start, so the scribble lands while it is still being
    // spoken.
    ASSERT_TRUE(RunUntil(10, [&] { return timesPlayed({"ZK-7", "ZK-8", "ZK-9"}) == 1; }));
    scribble();
    EXPECT_TRUE(penReaches(strokesOf("alif")[0].back()));
}

TEST_F(LetterPanelTest, ATapOnThePenAtHomeRepeatsTheDemonstration) {
    open(firstIcon);
    Run(15);
    // By now the first demonstration is over. Up is negative, so the point lies on the pen above
    // its nib, and the limit of 2 seconds asks for a prompt repeat.
    Tap(nib() + Vec2{20, -120});
    EXPECT_TRUE(penReaches(strokesOf("alif")[0].front(), 2));
    EXPECT_EQ(TimesPlayed("ZK-4"), 1);
    EXPECT_TRUE(panel().IsOpen());
}

TEST_F(LetterPanelTest, ATapBesideThePanelGivesTheLetterUp) {
    offerSecond("egg", "ba2");
    open(secondIcon);
    scribble();
    Tap(besideThePanel);
    EXPECT_FALSE(game().Paused());
    EXPECT_NE(panel().GetIconList()[1].block.Text(), "egg");
    Run(0.6F);
    EXPECT_THAT(isolated("ba2").lastStrokes, ElementsAre(false));
    EXPECT_EQ(spawned(), 0);

    // Ends on the icon without having begun there, so it must not open the panel, and the real tap
    // afterwards must still work.
    Drag({400, 307}, secondIcon);
    Run(1);
    EXPECT_FALSE(panel().IsOpen()) << "a drag of the world that ends on an icon";
    open(secondIcon);
}

TEST_F(LetterPanelTest, OnlyATouchThatBeginsOnTheOpenPanelIsAStroke) {
    const auto judged = [&] { return isolated("alif").lastStrokes.size(); };
    const auto triedAgain = [&] { return timesPlayed({"ZK-11", "ZK-12", "ZK-13"}); };
    // A second tap on the icon, or a finger put down on the world, while the panel slides in over it.
    const struct {
        int milliseconds;
        Vec2 finger;
    } presses[] = {{50, firstIcon}, {450, firstIcon}, {250, {300, 400}}, {450, {520, 600}}};
    // Each press begins while the panel is still sliding and ends once it is open, a few units
    // away, so it would look like a short stroke if only its end were considered.
    for (const auto& [milliseconds, finger] : presses) {
        Tap(firstIcon);
        Run(static_cast<float>(milliseconds) / 1000);
        ASSERT_FALSE(panel().IsOpen());
        Touch(TouchPhase::began, finger);
        ASSERT_TRUE(RunUntil(1, [&] { return panel().IsOpen(); }));
        Step();
        Touch(TouchPhase::moved, finger + Vec2{10, 5});
        Step();
        Touch(TouchPhase::ended, finger + Vec2{10, 5});
        Run(0.5F);
        EXPECT_EQ(judged() + triedAgain(), 0) << milliseconds << " ms into the slide";
        Tap(besideThePanel);
        Run(1);
    }

    // A finger that drags the world when the panel opens by itself, and is lifted over the drawing area.
    const Vec2 finger{400, 500};
    Touch(TouchPhase::began, finger);
    ASSERT_TRUE(RunUntil(15, [&] { return panel().IsOpen(); }));
    Touch(TouchPhase::moved, finger + Vec2{0, 20});
    Step();
    Touch(TouchPhase::ended, finger + Vec2{0, 20});
    Run(0.5F);
    EXPECT_EQ(judged() + triedAgain(), 0) << "the finger that was down when the panel opened by itself";

    // The open panel covers the icon, so the same point is now paper. This stroke shows that the
    // zeros above come from when the touch began, not from a place that is never judged.
    Tap(firstIcon);
    Run(0.2F);
    EXPECT_THAT(isolated("alif").lastStrokes, ElementsAre(false)) << "a tap on the open panel is a stroke";
    EXPECT_EQ(triedAgain(), 1);
}

TEST_F(LetterPanelTest, OpensByItselfOnAlifUntilFiveBlocksAreEarned) {
    // Together with the first wait of the loop, this puts the first opening between 25 and 40
    // seconds after the fixture is ready.
    EXPECT_FALSE(RunUntil(25, [&] { return panel().IsOpen(); }));
    for (int earned = 0; earned < 5; ++earned) {
        ASSERT_TRUE(RunUntil(15, [&] { return panel().IsOpen(); })) << earned;
        write("alif");
    }
    EXPECT_FALSE(RunUntil(45, [&] { return panel().IsOpen(); }));
    EXPECT_EQ(isolated("alif").succeeded, 5);
    EXPECT_EQ(TimesPlayed("ZK-23"), 0);

    GoTo(scenes::game);
    EXPECT_EQ(panel().GetIconList().front().letter, &isolated("alif")) << "each visit starts afresh";
    // On the new visit the panel opens by itself again, between 38 and 42 seconds in, although
    // five blocks were earned on the last one.
    EXPECT_FALSE(RunUntil(38, [&] { return panel().IsOpen(); }));
    EXPECT_TRUE(RunUntil(4, [&] { return panel().IsOpen(); }));
}

TEST_F(LetterPanelTest, ReopenedWhileItClosesItNamesTheLetterOnce) {
    offerSecond("alligator", "ta2");
    open(firstIcon);
    Tap(besideThePanel);
    // The panel is still closing at 0.45 seconds. A second ZK-35 would mean that the abandoned
    // opening had run on beside the new one.
    Run(0.45F);
    open(secondIcon + Vec2{0, 40});
    Run(15);
    EXPECT_EQ(TimesPlayed("ZK-35"), 1);
}

TEST_F(LetterPanelTest, DoesNotOpenByItselfOverAHeldBlock) {
    Entity& block = game().Spawn(game().CreateEntity("redblock"), {.byPlayer = true});
    Run(1);
    const Vec2 finger = block.object->ContentPosition();
    Touch(TouchPhase::began, finger);
    // The wait covers the time at which the panel would open by itself. It then comes within a
    // second of the release, so the opening is put off, not dropped.
    EXPECT_FALSE(RunUntil(45, [&] { return game().Paused(); }));
    Touch(TouchPhase::ended, finger);
    EXPECT_TRUE(RunUntil(1, [&] { return panel().IsOpen(); }));
}

TEST_F(LetterPanelTest, ClickToSpawnSkipsTheLesson) {
    EXPECT_TRUE(panel().ToggleClickToSpawn());
    // With the toggle on, a tap gives the block at once, and the letter counts as succeeded though
    // nothing was written.
    Tap(firstIcon);
    EXPECT_EQ(spawned(), 1);
    EXPECT_FALSE(game().Paused());
    EXPECT_EQ(isolated("alif").succeeded, 1);
}

TEST_F(LetterPanelTest, LeavingBeforeTheLetterIsWrittenEarnsNothingAndLeavesNothingBehind) {
    // Three stages at which to leave: while the panel slides in, with a finger down on the paper,
    // and after a rejected stroke.
    const std::function<void()> moments[] = {
        [&] { Tap(firstIcon); },
        [&] {
            open(firstIcon), Touch(TouchPhase::began, {300, 300});
        },
        [&] { open(firstIcon), scribble(), Run(1.5F); },
    };
    for (const auto& reach : moments) {
        reach();
        GetContext().scenes.Leave();
        // Five seconds give timers and sounds left by the scene the chance to show up; the sum
        // below is zero only if the line was not played and nothing is being spoken.
        Run(5);
        EXPECT_TRUE(GetStage().GetChildren().empty());
        EXPECT_EQ(TimesPlayed("ZK-35") + GetContext().soundPlayer.IsSpeaking(), 0);
        GoTo(scenes::game);
        EXPECT_EQ(isolated("alif").succeeded + spawned(), 0);
    }
}

TEST_F(LetterPanelTest, ALetterWrittenJustBeforeLeavingIsStillEarned) {
    // An animal joins the world at once; a block waits for its first touch, or for the child to leave.
    for (const Name block : {Name("lion"), Name("redblock")}) {
        offerSecond(block, "alif");
        const int before = isolated("alif").succeeded;
        open(secondIcon);
        write("alif");
        // Leaves in the gap between the last stroke and the block's arrival, so the reward has to
        // be settled on the way out.
        Run(0.3F);
        ASSERT_EQ(spawned(), 0) << "the stars still shine";
        PressKey("escape");
        Run(1);
        GoTo(scenes::game);
        EXPECT_EQ(isolated("alif").succeeded, before + 1) << block.Text();
        EXPECT_TRUE(game().data.Blocks().SpawnedBlock(block));
        ASSERT_EQ(game().GetEntities().size(), 1);
        EXPECT_EQ(game().GetEntities().front()->type, block);
        EXPECT_NE(panel().GetIconList()[1].block, block);
        for (const auto& entity : game().GetEntities()) entity->destroy = true;
        Run(2);
    }

    // The line that greets a first block was not used up while the child was leaving: it plays when the world comes
    // back with the block in it.
    EXPECT_EQ(TimesPlayed("ZK-34"), 1);

    // Once a block is out, the next letter earns nothing if the child leaves before writing it.
    open(firstIcon);
    write("alif");
    ASSERT_TRUE(RunUntil(5, [&] { return spawned() == 1; }));
    const int earned = isolated("alif").succeeded;
    open(secondIcon);
    scribble();
    PressKey("escape");
    Run(1);
    GoTo(scenes::game);
    EXPECT_EQ(isolated("alif").succeeded, earned);
    EXPECT_EQ(spawned(), 1);
}

class LetterPanelOnAPhone : public LetterPanelTest {
protected:
    LetterPanelOnAPhone() : LetterPanelTest({.screen = {1600, 720}}) {}
};

TEST_F(LetterPanelOnAPhone, ThePenAndAllFourIconsAreOnTheScreen) {
    const Rect visible = GetStage().viewport.visible;
    ASSERT_TRUE(RunUntil(20, [&] { return TimesPlayed("ZK-22") == 1; }));
    Run(1);
    EXPECT_TRUE(visible.Contains(nib()));

    for (std::size_t slot = 0; slot < UserData::offerCount; ++slot) {
        // The reference is to the progress, not to the offer, so it stays valid when the finished
        // slot gets another block.
        LetterProgress& letter = *panel().GetIconList()[slot].letter;
        const int before = letter.succeeded;
        open({65, visible.y + 70 + 107 * static_cast<float>(slot)});
        write(letter.name);
        Run(4);
        EXPECT_EQ(letter.succeeded, before + 1) << slot;
    }
}

// The base already is a testing::Test, so only the parameter interface is mixed in. GoogleTest
// sets the parameter before it constructs the fixture, which lets the constructor read it.
class LetterPanelOnEveryScreen : public LetterPanelTest, public testing::WithParamInterface<Vec2> {
protected:
    LetterPanelOnEveryScreen() : LetterPanelTest({.screen = GetParam()}) {}
};

TEST_P(LetterPanelOnEveryScreen, ThePaperIsWhereTheChildCanWrite) {
    const Viewport& viewport = GetStage().viewport;
    constexpr float tightestRow = 106;
    // Half a row above the middle is the second icon: at a height of 768, 384 - 76.8 = 307.2. Low
    // views use the smallest row, 106, instead.
    Tap({65, viewport.visible.Centre().y - std::max(viewport.Height() / 5, tightestRow) / 2});
    ASSERT_TRUE(RunUntil(1, [&] { return panel().IsOpen(); }));
    Run(1);
    const Bitmap picture = Capture();
    // Maps a stage point to a pixel by taking off the visible origin and scaling, then asks that
    // the darkest channel be at least 235, so a strongly tinted pixel is not paper.
    const auto isPaper = [&](Vec2 point) {
        const Vec2 pixel = (point - Vec2{viewport.visible.x, viewport.visible.y}) * viewport.pixelsPerUnit;
        const Pixel colour = picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        constexpr int whitish = 235;
        return std::min({colour.r, colour.g, colour.b}) >= whitish;
    };

    const Rect area = DrawingArea(viewport);
    const struct {
        const char* side;
        Vec2 edge, outward;
    } sides[] = {{"left", {area.x, area.Centre().y + 100}, {-1, 0}},
                 {"right", {area.Right(), area.Centre().y + 100}, {1, 0}},
                 {"top", {area.Centre().x - 100, area.y}, {0, -1}},
                 {"bottom", {area.Centre().x - 100, area.Bottom()}, {0, 1}}};
    // Brackets each edge closely: for the left one it reads 6 units to the right, which must be
    // paper, and 2 units to the left, which must not.
    for (const auto& [side, edge, outward] : sides) {
        constexpr float inside = 6;
        constexpr float outside = 2;
        EXPECT_TRUE(isPaper(edge - outward * inside)) << side;
        EXPECT_FALSE(isPaper(edge + outward * outside)) << side << ": paper on which a letter would not fit";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LetterPanelOnEveryScreen,
                         testing::Values(Vec2{1024, 768}, Vec2{1600, 720}, Vec2{800, 360}), ScreenName);

}  // namespace
}  // namespace qalam
