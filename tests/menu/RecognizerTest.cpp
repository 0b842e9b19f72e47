/*
 * Draws strokes on a small stage and checks the recognizer behind the lessons: its verdicts, the
 * ink, the fitted letter, the moving demonstration and the guide dashes. The verdicts build on
 * each other, since the first accepted stroke places the letter and later strokes are judged where
 * it then lies. The last tests feed the fit and the dash layout plain numbers, without a
 * recognizer.
 */
#include <gtest/gtest.h>

#include "menu/recognizer/DashLayout.h"
#include "support/Descendants.h"
#include "support/Slate.h"

namespace qalam {
namespace {

using geometry::Points;
using enum RecognizerEvent::Kind;

template <class T>
std::vector<const T*> shown(const Group& group) {
    std::vector<const T*> found = DescendantsOf<const T>(group);
    // Faded objects may still be in the tree, so what is visible goes by each object's own alpha.
    std::erase_if(found, [](const T* object) { return object->alpha <= 0; });
    return found;
}

// Advances in small steps rather than one leap, and rounds up to the next 10: a call with 25 would
// advance 30.
void run(Stage& stage, int milliseconds) {
    for (int passed = 0; passed < milliseconds; passed += 10) stage.scheduler.Advance(10);
}

class Recognizing : public testing::Test {
protected:
    const Glyph& ta = Templates().Find("ta2", "isolated");
    const Handwriting strokes = ExactHandwriting(ta, {});
    const Points& body = strokes[0];
    Slate slate{ta};
};

TEST_F(Recognizing, TellsWhetherARejectedStrokeWasBetterThanTheLast) {
    const auto dotOffBy = [&](float distance) { return geometry::Translate(strokes[1], {0, distance}); };
    EXPECT_EQ(slate.Draw(Points{body.front()}), tryAgain);
    EXPECT_EQ(slate.last.lastScore, 0);
    EXPECT_EQ(slate.Draw(body), nextStroke);
    // Moving off the dot: 80 beats nothing so far, 100 is worse than that, 110 counts as better
    // again although it is farther out, and 45 is near enough.
    EXPECT_EQ(slate.Draw(dotOffBy(80)), betterStroke);
    EXPECT_EQ(slate.Draw(dotOffBy(100)), failed);
    EXPECT_EQ(slate.Draw(dotOffBy(110)), betterStroke);
    EXPECT_EQ(slate.Draw(dotOffBy(45)), nextStroke);
    EXPECT_EQ(slate.last.stroke, 2);
    EXPECT_EQ(slate.Draw(Points{strokes[2][0] - Vec2{30, 0}, strokes[2][0] + Vec2{30, 0}}), betterStroke) << "a blot";
    EXPECT_EQ(slate.Draw(strokes[2]), completed);
    EXPECT_TRUE(slate.stage.GetChildren().empty());
    EXPECT_EQ(slate.stage.touches.Focus(), nullptr);
}

TEST_F(Recognizing, FitsTheLetterToTheFirstAcceptedStroke) {
    Points backwards(body.rbegin(), body.rend());
    // A rejected stroke must not place the letter: the one drawn 150 above is forgotten, and the
    // accepted one 150 below takes the dots down with it.
    EXPECT_EQ(slate.Draw(geometry::Translate(backwards, {0, -150})), tryAgain);
    EXPECT_EQ(slate.Draw(geometry::Translate(body, {0, 150})), nextStroke);
    EXPECT_FALSE(slate.Accepts(strokes[1]));
    EXPECT_TRUE(slate.Accepts(geometry::Translate(strokes[1], {0, 150})));
}

TEST_F(Recognizing, RejectedInkFadesAndAcceptedInkStays) {
    slate.Draw(Points{{100, 100}, {200, 110}, {300, 100}});
    ASSERT_EQ(shown<Line>(slate.stage).size(), 1);
    EXPECT_EQ(shown<Line>(slate.stage)[0]->fill, (Color{180, 0, 0}));
    slate.Draw(body);
    run(slate.stage, 1000);
    ASSERT_EQ(shown<Line>(slate.stage).size(), 1);
    EXPECT_EQ(shown<Line>(slate.stage)[0]->fill, (Color{0, 120, 0}));

    ASSERT_TRUE(slate.Accepts(strokes[1]));
    const auto dots = shown<Circle>(slate.stage);
    ASSERT_EQ(dots.size(), 1) << "a tap dries to a dot";
    EXPECT_EQ(dots[0]->fill, (Color{0, 120, 0}));
    EXPECT_EQ(dots[0]->size, (Vec2{20, 20}));
    EXPECT_EQ(dots[0]->Position(), strokes[1][0]);
}

TEST(InkTrail, RunsSmoothlyThroughTheMiddleOfEveryStepOfAFastFinger) {
    Stage stage(Viewport{});
    const Points zigzag{{100, 100}, {140, 140}, {180, 100}, {220, 140}, {260, 100}, {300, 140}};
    InkTrail& ink = stage.Add<InkTrail>(zigzag[0]);
    for (std::size_t i = 1; i < zigzag.size(); ++i) ink.Extend(zigzag[i]);

    const Points& line = DescendantsOf<const Line>(ink)[0]->points;
    for (std::size_t i = 1; i + 2 < zigzag.size(); ++i) {
        const Vec2 middle = geometry::MidPoint(zigzag[i - 1], zigzag[i]);
        EXPECT_TRUE(std::ranges::find(line, middle) != line.end()) << i;
    }
    // The line stops short of the finger: it ends at (240, 120), halfway between the fourth and
    // fifth points, though six were given.
    EXPECT_EQ(line.back(), geometry::MidPoint(zigzag.rbegin()[1], zigzag.rbegin()[2]));
    for (std::size_t i = 2; i < line.size(); ++i) {
        const Vec2 before = geometry::Normalize(line[i - 1] - line[i - 2]);
        const Vec2 after = geometry::Normalize(line[i] - line[i - 1]);
        // The cosine falls as the angle grows, so this allows turns below 30 degrees; the zigzag
        // itself turns by 90.
        EXPECT_GT(Dot(before, after), std::cos(pi / 6)) << "a corner at " << i;
    }
    EXPECT_TRUE(shown<Circle>(ink).empty()) << "the first dot is gone";
}

TEST_F(Recognizing, ACancelledTouchAndAFingerSlidingInDrawNothing) {
    slate.stage.touches.Dispatch(TouchPhase::began, {100, 100});
    slate.stage.touches.Dispatch(TouchPhase::moved, {500, 700});
    slate.stage.touches.Cancel();
    // Starts beside the drawing area and slides in, so no verdict comes. The full letter
    // afterwards shows that neither touch counted as a stroke.
    EXPECT_EQ(slate.Draw(Points{{800, 300}, {400, 300}, {200, 300}}), drawing);
    EXPECT_TRUE(shown<InkTrail>(slate.stage).empty());
    EXPECT_TRUE(slate.Completes(strokes));
}

TEST_F(Recognizing, AFillStrokeIsDrawnForTheChild) {
    Glyph given = Templates().Find("6a2", "isolated");
    // The glyph is a copy, so the shared templates stay as they are. A given stroke is already
    // done when the slate opens, and judging starts at stroke 1.
    given.strokes.front().fill = true;
    Slate filled(given);
    EXPECT_EQ(filled.last.stroke, 1);
    EXPECT_EQ(shown<Line>(filled.stage).size(), 1);
    EXPECT_EQ(filled.Draw(body), tryAgain);
    EXPECT_TRUE(filled.Completes(ExactHandwriting(given, {})));
}

TEST_F(Recognizing, AfterAFillStrokeTheDashesFollowTheFit) {
    Glyph given = Templates().Find("zaa2", "isolated");
    given.strokes.front().fill = true;
    const Handwriting traced = ExactHandwriting(given, {});
    const Vec2 shift{-30, 40};
    Slate filled(given);
    ASSERT_EQ(filled.Draw(geometry::Translate(traced[0], shift)), nextStroke);
    const Vec2 dashes = filled.recognizer->HelpStroke({}).Position();
    // The help for the next stroke must start where the shifted first one put it, not at the
    // template's place.
    EXPECT_LT(geometry::PackedDistance(dashes, traced[1][0] + shift), 0.01F);
    EXPECT_TRUE(filled.Accepts(geometry::Translate(traced[1], shift)));
}

TEST_F(Recognizing, TheDemonstrationRepeatsUntilItIsStopped) {
    int firstPasses = 0;
    const DisplayObject& point = slate.recognizer->HelpStroke([&] { ++firstPasses; });
    const int walkTime = 50 * static_cast<int>(body.size());
    slate.recognizer->Help().StartHelp();
    for (int pass = 0; pass < 2; ++pass) {
        run(slate.stage, walkTime);
        EXPECT_EQ(point.Position(), body.back());
        EXPECT_EQ(firstPasses, pass);
        // One round is 50 ms per point plus a pause of 400, and the first-pass callback comes
        // during the first pause, not when the point arrives at the end.
        run(slate.stage, 400);
    }
    run(slate.stage, 500);
    slate.recognizer->Help().StopHelp();
    run(slate.stage, 500);
    // Ten steps of 50 ms fit in the 500 before the stop, which is index 9; the 500 after it move
    // nothing.
    EXPECT_EQ(point.Position(), body[9]);
    EXPECT_EQ(firstPasses, 1);
    for (const GuideDash* dash : shown<GuideDash>(slate.stage)) EXPECT_EQ(dash->scale, (Vec2{1, 1}));
}

TEST_F(Recognizing, TheGuideDropsTracedStrokesAndIsGoneAtTheHighestLevel) {
    slate.Draw(body);
    slate.recognizer->HelpStroke({});
    // Only the two dots are left to trace, and each takes a single dash.
    EXPECT_EQ(shown<GuideDash>(slate.stage).size(), 2);
    EXPECT_TRUE(shown<GuideDash>(Slate(ta, {}, 7).stage).empty());
}

TEST(LetterFit, RefusesStrokesThatCannotCarryTheLetter) {
    // The drawn size is held against the stroke's size. In the flat pair, 240 / 118 is about 2.03
    // against 20 / 10 = 2 and passes, while 240 / 110, about 2.18, is too far from 2. A stroke
    // that starts at 100 and runs 430 across ends at 530, past the area's 520.
    const struct {
        const char* what;
        Vec2 stroke;
        Vec2 drawn;
        bool fits;
    } cases[] = {
        {"stretched", {100, 100}, {240, 100}, true}, {"overstretched", {100, 100}, {300, 100}, false},
        {"flat, alike", {118, 10}, {240, 20}, true}, {"flat, unlike", {110, 10}, {240, 20}, false},
        {"both level", {100, 0}, {200, 0}, true},    {"only one level", {100, 0}, {200, 1}, false},
        {"tiny", {100, 100}, {39, 39}, false},       {"out of the area", {100, 100}, {430, 430}, false},
        {"a tap", {100, 100}, {0, 0}, false},        {"a scale of zero", {25, 100}, {0, 200}, false},
        {"both upright", {0, 100}, {0, 200}, true},  {"an infinite scale", {0, 0}, {100, 100}, false},
    };
    for (const auto& [what, stroke, drawn, fits] : cases) {
        const Glyph glyph{.strokes = {{.points = {{0, 0}, stroke}}}};
        LetterFit fit({0, 0, 520, 698});
        fit.SetLetterScale(glyph);
        const Vec2 start{100, 100};
        EXPECT_EQ(fit.FitScale(Points{start, start + drawn}, glyph.strokes[0]), fits) << what;
        // A refused stroke leaves the letter centred in the area; an accepted one lays the
        // stroke's middle on the middle of what was drawn.
        const Vec2 centre = fits ? start + drawn / 2 : fit.Area().Centre();
        EXPECT_LT(geometry::PackedDistance(fit.TranslateToScreen(stroke / 2), centre), 0.01F) << what;
    }
}

TEST(DashLayout, SpacesDashesByHelpLevelAndMarksCorners) {
    // The repeated point makes a step of length zero, which must not disturb the spacing along the
    // 200 units.
    const Points straight{{0, 0}, {50, 0}, {50, 0}, {120, 0}, {170, 0}, {200, 0}};
    EXPECT_EQ(LayOutDashes(straight, 1).size(), 7);
    EXPECT_EQ(LayOutDashes(straight, 6).size(), 3);

    const auto corner = LayOutDashes(Points{{0, 0}, {10, 0}, {25, 0}, {25, 10}, {25, 25}}, 1);
    ASSERT_EQ(corner.size(), 3);
    EXPECT_EQ(corner[1].point, (Vec2{25, 0}));
    // At a bend the dash takes the direction of the way out, here down, not the way in.
    EXPECT_EQ(corner[1].direction, (Vec2{0, 1}));
    EXPECT_EQ(corner[2].distance, 50);
}

}  // namespace
}  // namespace qalam
