/*
 * Lays dashes along the letter's strokes and leads a moving point along one of them, popping
 * dashes on the way. DrawStrokes needs a glyph and builds the routes, ShowHelp picks one, and
 * StartHelp sets off a chain in which each step leads to the next. A single ticket holds the
 * pending step, so cancelling it breaks the chain.
 */
#include "menu/recognizer/TracingGuide.h"

#include "engine/display/Stage.h"
#include "menu/recognizer/DashLayout.h"
#include "userdata/LetterProgress.h"

namespace qalam {
namespace {

constexpr float stepTime = 50;
constexpr float pauseTime = 400;
constexpr float popLead = 1;

}  // namespace

TracingGuide::TracingGuide(Group& group, const LetterFit& letterFit)
    : fit(letterFit), helpGroup(group.Add<Group>()), followGroup(group.Add<Group>()) {}

void TracingGuide::DrawStrokes(int helpLevel) {
    // The list points to dashes that live in helpGroup, so it is emptied before they are cleared.
    strokes.clear();
    helpGroup->Clear();
    if (helpLevel >= LetterProgress::noHelp) return;
    for (const GlyphStroke& stroke : glyph->strokes) strokes.push_back(layOut(stroke, helpLevel));
}

DisplayObject& TracingGuide::ShowHelp(std::size_t stroke, Callback onFirstPass) {
    helpStroke = stroke;
    helpCallback = std::move(onFirstPass);
    // Needs helpStroke set already, since StopHelp resets the dashes of earlier strokes
    // differently from the rest.
    StopHelp();
    if (!route().empty()) followGroup->SetPosition(route().front());
    return *followGroup;
}

void TracingGuide::StopHelp() {
    nextStep.Cancel();
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        for (GuideDash* dash : strokes[i].helpPoints) dash->Reset(i < helpStroke);
    }
    stopped = true;
}

TracingGuide::GuidedStroke TracingGuide::layOut(const GlyphStroke& stroke, int helpLevel) {
    // The empty entry keeps the list in step with the glyph's stroke numbers.
    if (stroke.fill) return {};
    GuidedStroke guided{fit.TranslatePointsToScreen(stroke.points)};
    for (const geometry::PathSample& place : LayOutDashes(guided.followPoints, helpLevel)) {
        guided.helpPoints.push_back(&helpGroup->Add<GuideDash>(place, stroke.IsDot()));
    }
    return guided;
}

geometry::PointSpan TracingGuide::route() const {
    return helpStroke < strokes.size() ? strokes[helpStroke].followPoints : geometry::PointSpan{};
}

void TracingGuide::walkTo(std::size_t point) {
    if (route().empty()) return;
    if (point >= route().size()) return pauseAndRestart();
    // At point 0 the path is a single point of length 0, which starts the dashes over from the
    // first.
    popDashAt(geometry::PathLength(route().first(point + 1)));
    const auto [x, y] = route()[point];
    nextStep = followGroup->TransitionTo({.time = stepTime, .x = x, .y = y}, [this, point] { walkTo(point + 1); });
}

void TracingGuide::pauseAndRestart() {
    nextStep = followGroup->GetStage().scheduler.After(*followGroup, pauseTime, [this] {
        // Emptied before use, so the callback runs on the first pass only. The walk restarts ahead
        // of the call, so that a callback which stops the guide has the last word.
        const Callback onFirstPass = std::exchange(helpCallback, {});
        walkTo(0);
        if (onFirstPass) onFirstPass();
    });
}

void TracingGuide::popDashAt(float distance) {
    const auto& dashes = strokes[helpStroke].helpPoints;
    const std::size_t next = lastZoomed && distance > 0 ? *lastZoomed + 1 : 0;
    if (next >= dashes.size()) return lastZoomed.reset();
    // A dash at distance 12 pops once the walk has reached 11. At most one dash pops per step.
    if (dashes[next]->Distance() - popLead > distance) return;
    dashes[next]->Pop();
    lastZoomed = next;
}

}  // namespace qalam
