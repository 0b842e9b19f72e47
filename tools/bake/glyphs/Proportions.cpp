/*
 * Measures drawn forms and judges their proportions. The isolated alif's height is found first, as
 * it is the unit for the stances that are held to the references; relations between and within
 * forms follow. A form that misses a limit is recorded as a finding, so one run can report many
 * failures, while a missing alif or reference throws. The baseline is at y 0 and y grows
 * downwards, so heights are negated y values.
 */
#include "Proportions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using Polyline = std::vector<Vec2>;

/// What a teacher looks at first.
constexpr double highestSmallLetter = 0.7;
constexpr double highestInitialTooth = 0.45;
constexpr double nearestDot = 20;
/// Sampling leaves a tooth's top a fraction of a unit off where it was drawn.
constexpr double levelTeeth = 1;
/// A tooth is a top that the line falls at least this far from on both sides.
constexpr double toothDrop = 8;
/// A loop encloses at least this area; less is a line drawn back over itself.
constexpr double smallestLoop = 150;
/// A line that comes back this close to where it was has closed a loop.
constexpr double loopGap = 4;
// A circle of area 150 is about 43 units round, so a shorter stretch could hardly enclose enough.
// This also passes over the points just after the start, which lie close to it without closing
// anything.
constexpr double shortestLoop = 40;

std::string nameOf(const Glyph& glyph) {
    return glyph.letter + " " + glyph.form;
}

bool isDot(const Stroke& stroke) {
    return stroke.points.size() == 1;
}

/// The body without its dots: every line of the form.
std::vector<const Polyline*> linesOf(const Glyph& glyph) {
    std::vector<const Polyline*> lines;
    for (const Stroke& stroke : glyph.strokes) {
        if (!isDot(stroke)) lines.push_back(&stroke.points);
    }
    return lines;
}

/// In letter units: above the baseline and below it.
Stance reachOf(const Glyph& glyph) {
    // Both figures start at 0, so a form that stays above the baseline has a depth of 0 and not a
    // negative one. Dots do not count, as linesOf leaves them out.
    Stance reach;
    for (const Polyline* line : linesOf(glyph)) {
        for (const Vec2 point : *line) {
            reach.height = std::max(reach.height, static_cast<double>(-point.y));
            reach.depth = std::max(reach.depth, static_cast<double>(point.y));
        }
    }
    return reach;
}

// Projects the point onto the segment and holds the foot between its ends. From (0, 0) to (10, 0),
// the point (5, 3) gives t 0.5 and a distance of 3; (13, 4) gives 1.3, held to 1, and a distance
// of 5. Two equal ends would divide by 0, so t is then 0.
double distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float squared = Dot(along, along);
    const float t = squared == 0 ? 0 : std::clamp(Dot(point - from, along) / squared, 0.F, 1.F);
    return (point - Lerp(from, to, t)).Length();
}

double distanceToBody(Vec2 point, const Glyph& glyph) {
    // Stays infinite when the form has no line, and its dots then count as clear.
    double nearest = INFINITY;
    for (const Polyline* line : linesOf(glyph)) {
        for (std::size_t i = 1; i < line->size(); ++i) {
            nearest = std::min(nearest, distanceToSegment(point, (*line)[i - 1], (*line)[i]));
        }
    }
    return nearest;
}

/// The tops of the teeth in the order drawn, as heights above the baseline.
std::vector<double> toothTops(const Polyline& line) {
    std::vector<double> tops;
    // Follows the line up and down, keeping in extreme the furthest height since it last turned. A
    // turn counts once the line has gone back more than toothDrop, which keeps small wobbles out.
    // Heights 0, 30, 20, 35, 20 give the tops 30 and 35: 20 is below 30 - 8, 35 is above 20 + 8,
    // and the last 20 is below 35 - 8. A top at the very end, with no fall after it, is not
    // counted. The line must have at least one point.
    bool climbing = true;
    double extreme = -line.front().y;
    for (const Vec2 point : line) {
        const double height = -point.y;
        if (climbing && height > extreme) extreme = height;
        if (!climbing && height < extreme) extreme = height;
        if (climbing && height < extreme - toothDrop) {
            tops.push_back(extreme);
            climbing = false;
            extreme = height;
        } else if (!climbing && height > extreme + toothDrop) {
            climbing = true;
            extreme = height;
        }
    }
    return tops;
}

/// Twice the area a closed line encloses: above 0 when it turns clockwise on the screen, where y grows downwards.
double turning(Polyline::const_iterator begin, Polyline::const_iterator end) {
    // The shoelace sum, with the last point joined back to the first, so the line need not end
    // where it began. The square (0, 0), (10, 0), (10, 10), (0, 10) gives 0 + 100 + 100 + 0 = 200,
    // clockwise on the screen.
    double twiceArea = 0;
    for (auto point = begin; point != end; ++point) {
        const Vec2 next = std::next(point) == end ? *begin : *std::next(point);
        twiceArea += point->x * next.y - next.x * point->y;
    }
    return twiceArea;
}

/// +1 when the first loop of the body turns clockwise, -1 anticlockwise, 0 when it has none.
int firstLoopTurn(const Polyline& line) {
    // Tries each point as the start of a loop and walks on until the line comes back to the
    // segment that leaves that point. Measuring to the segment, not the point, matters because
    // samples lie about 5 apart, so a crossing can fall between two of them.
    for (std::size_t start = 0; start < line.size(); ++start) {
        double length = 0;
        for (std::size_t end = start + 1; end + 1 < line.size(); ++end) {
            length += (line[end] - line[end - 1]).Length();
            if (length < shortestLoop) continue;
            if (distanceToSegment(line[end], line[start], line[start + 1]) > loopGap) continue;
            const double twiceArea = turning(line.begin() + static_cast<std::ptrdiff_t>(start),
                                             line.begin() + static_cast<std::ptrdiff_t>(end) + 1);
            // Twice the area is compared with twice the limit, 300. A return that encloses less
            // does not end the search, as the same start may close a real loop further on.
            if (std::abs(twiceArea) >= 2 * smallestLoop) return twiceArea > 0 ? 1 : -1;
        }
    }
    return 0;
}

// Just the sign counts, so a sum of turns may be passed too; the caller must deal with 0 itself.
std::string turnName(int turn) {
    return turn > 0 ? "clockwise" : "anticlockwise";
}

/// Measures a set of forms; a relation between forms that are not all in the set is left out, so that one drawing
/// can be checked alone.
class Check {
public:
    Check(const std::vector<Glyph>& glyphs, const References& references)
        : glyphs(glyphs), references(references), alif(alifHeight()) {}

    // The order of the checks is the order of the rows in the relation table. The findings are
    // moved out at the end, so this is to be run once for each Check.
    ProportionFindings Run() {
        for (const Glyph& glyph : glyphs) checkStance(glyph);
        for (const std::string letter : {"dal", "dhal", "ha2"}) {
            checkHighest("small letter no higher than", letter, "isolated", highestSmallLetter);
        }
        for (const std::string form : {"isolated", "final"}) {
            for (const std::string letter : {"ra2", "zayn"}) checkTail(letter, form);
        }
        for (const std::string letter : {"ba2", "ta2", "tha2", "nun", "ya2"}) {
            checkHighest("initial tooth no higher than", letter, "initial", highestInitialTooth);
        }
        for (const Glyph& glyph : glyphs) {
            if (glyph.letter == "sen" || glyph.letter == "shen") checkFirstTooth(glyph);
        }
        for (const Glyph& glyph : glyphs) checkDots(glyph);
        checkLoops();
        return std::move(findings);
    }

private:
    const Glyph* find(std::string_view letter, std::string_view form) const {
        const auto glyph =
            std::ranges::find_if(glyphs, [&](const Glyph& g) { return g.letter == letter && g.form == form; });
        return glyph == glyphs.end() ? nullptr : &*glyph;
    }

    double alifHeight() const {
        const Glyph* unit = find("alif", "isolated");
        if (!unit) throw ContentError("alif", "the isolated alif, which every form is measured by, has no drawing");
        return reachOf(*unit).height;
    }

    Stance stanceOf(const Glyph& glyph) const {
        const Stance reach = reachOf(glyph);
        return {reach.height / alif, reach.depth / alif};
    }

    // Unlike the relations, which are skipped when a form they name is absent, this insists that
    // each form given has a reference.
    void checkStance(const Glyph& glyph) {
        const auto reference = references.find(glyph.letter + glyph.form);
        if (reference == references.end()) throw ContentError(glyph.source, nameOf(glyph) + " has no reference");
        const Stance measured = stanceOf(glyph);
        const Stance expected = reference->second.Expected();
        // A share is printed to two places, and is judged as printed.
        const auto near = [](double value, double target) {
            // Both sides are whole hundredths: a gap of 0.154 becomes 15 and holds, 0.156 becomes
            // 16 and fails. Comparing the raw fractions could let a rounding error reject a gap of
            // exactly 0.15.
            return std::round(std::abs(value - target) * 100) <= std::round(stanceTolerance * 100);
        };
        findings.stances.push_back({nameOf(glyph), measured, reference->second,
                                    near(measured.height, expected.height) && near(measured.depth, expected.depth)});
    }

    void relate(std::string rule, const Glyph& glyph, std::string value, std::string limit, bool holds) {
        findings.relations.push_back({std::move(rule), nameOf(glyph), std::move(value), std::move(limit), holds});
    }

    void checkHighest(const std::string& rule, const std::string& letter, const std::string& form, double highest) {
        const Glyph* glyph = find(letter, form);
        if (!glyph) return;
        const double height = stanceOf(*glyph).height;
        relate(rule, *glyph, fmt::format("{:.2f}", height), fmt::format("<= {:.2f}", highest), height <= highest);
    }

    void checkTail(const std::string& letter, const std::string& form) {
        const Glyph* glyph = find(letter, form);
        const Glyph* waw = find("waw", form);
        if (!glyph || !waw) return;
        const double depth = stanceOf(*glyph).depth;
        const double wawDepth = stanceOf(*waw).depth;
        relate("tail no deeper than waw's", *glyph, fmt::format("{:.2f}", depth), fmt::format("<= {:.2f}", wawDepth),
               depth <= wawDepth);
    }

    // Reads the first stroke, which must be the body, and compares its first top with the higher
    // of the next two. Tops of 40.5, 41 and 38 hold, since 40.5 is at least 41 - 1. Fewer than
    // three tops cannot be compared and count as a failure.
    void checkFirstTooth(const Glyph& glyph) {
        const std::vector<double> tops = toothTops(glyph.strokes.front().points);
        if (tops.size() < 3) {
            relate("first tooth not below the others", glyph, fmt::format("{} teeth", tops.size()), "3 teeth", false);
            return;
        }
        const double others = std::max(tops[1], tops[2]);
        relate("first tooth not below the others", glyph, fmt::format("{:.0f} units", tops[0]),
               fmt::format(">= {:.0f}", others), tops[0] >= others - levelTeeth);
    }

    void checkDots(const Glyph& glyph) {
        int number = 0;
        for (const Stroke& stroke : glyph.strokes) {
            if (!isDot(stroke)) continue;
            const double distance = distanceToBody(stroke.points.front(), glyph);
            relate(fmt::format("dot {} clear of the body", ++number), glyph, fmt::format("{:.0f} units", distance),
                   fmt::format(">= {:.0f}", nearestDot), distance >= nearestDot);
        }
    }

    /// A letter's loop turns one way in all its forms: the way most of them turn it. Where as many turn each way,
    /// none can be said to be right.
    void checkLoops() {
        std::map<std::string, std::vector<std::pair<const Glyph*, int>>> turns;
        for (const Glyph& glyph : glyphs) {
            const int turn = firstLoopTurn(glyph.strokes.front().points);
            if (turn != 0) turns[glyph.letter].emplace_back(&glyph, turn);
        }
        for (const auto& [letter, forms] : turns) {
            int sum = 0;
            // Turns of 1, 1 and -1 sum to 1, so the first two forms hold and the third fails.
            // Turns of 1 and -1 sum to 0, which makes each product 0, and both forms fail. A
            // letter with one looped form agrees with itself.
            for (const auto& form : forms) sum += form.second;
            for (const auto& [glyph, turn] : forms) {
                relate("loop turns as in its other forms", *glyph, turnName(turn), sum == 0 ? "one way" : turnName(sum),
                       turn * sum > 0);
            }
        }
    }

    const std::vector<Glyph>& glyphs;
    const References& references;
    // Must stay declared after glyphs, because members are initialised in that order and
    // alifHeight searches glyphs.
    const double alif;
    ProportionFindings findings;
};

// An empty cell or a dash sets no figure, and Expected then falls back on the print's.
std::optional<double> handFigure(const std::string& cell) {
    if (cell.empty() || cell == "-") return std::nullopt;
    return std::stod(cell);
}

std::string stanceText(Stance stance) {
    return fmt::format("{:.2f} {:.2f}", stance.height, stance.depth);
}

std::string verdict(bool holds) {
    return holds ? "ok" : "FAILS";
}

}  // namespace

References ReadReferences(const Path& print, const Path& hand) {
    enum PrintColumn { letter, form, height, depth, printColumns };
    References references;
    for (const auto& row : ReadTable(print, printColumns)) {
        references[row[letter] + row[form]].print = {std::stod(row[height]), std::stod(row[depth])};
    }
    // Carries on from the print table's four columns, so reason is column 4 and a hand row has
    // five. The first four mean the same in both tables.
    enum HandColumn { reason = printColumns, handColumns };
    for (const auto& row : ReadTable(hand, handColumns)) {
        // The print has to be read first: a hand row amends a printed form and cannot add one.
        const auto reference = references.find(row[letter] + row[form]);
        if (reference == references.end()) throw ContentError(hand, row[letter] + " " + row[form] + " is not printed");
        reference->second.handHeight = handFigure(row[height]);
        reference->second.handDepth = handFigure(row[depth]);
        reference->second.reason = row[reason];
    }
    return references;
}

bool ProportionFindings::AllHold() const {
    return std::ranges::all_of(stances, &StanceFinding::holds) &&
           std::ranges::all_of(relations, &RelationFinding::holds);
}

std::string ProportionFindings::Table() const {
    std::string table = "Height above and depth below the baseline, as shares of the isolated alif's height\n";
    table += fmt::format("{:<16} {:>6} {:>6}   {:<10} {:<9} {:<7} {}\n", "form", "height", "depth", "reference",
                         "tolerance", "verdict", "where a teacher's hand differs from print");
    for (const StanceFinding& finding : stances) {
        const Reference& reference = finding.reference;
        // One figure set by hand is enough to show the print's figures and the reason beside the
        // verdict.
        const bool byHand = reference.handHeight || reference.handDepth;
        table += fmt::format("{:<16} {:>6.2f} {:>6.2f}   {:<10} {:<9} {:<7} {}\n", finding.form,
                             finding.measured.height, finding.measured.depth, stanceText(reference.Expected()),
                             fmt::format("{:.2f}", stanceTolerance), verdict(finding.holds),
                             byHand ? fmt::format("print {}: {}", stanceText(reference.print), reference.reason) : "");
    }
    table += fmt::format("\n{:<34} {:<16} {:<14} {:<10} {}\n", "relation", "form", "value", "limit", "verdict");
    for (const RelationFinding& finding : relations) {
        table += fmt::format("{:<34} {:<16} {:<14} {:<10} {}\n", finding.rule, finding.form, finding.value,
                             finding.limit, verdict(finding.holds));
    }
    table += fmt::format("\n{} of {} forms and {} of {} relations hold\n",
                         std::ranges::count(stances, true, &StanceFinding::holds), stances.size(),
                         std::ranges::count(relations, true, &RelationFinding::holds), relations.size());
    return table;
}

ProportionFindings CheckProportions(const std::vector<Glyph>& glyphs, const References& references) {
    return Check(glyphs, references).Run();
}

}  // namespace bake
