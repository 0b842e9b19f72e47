/*
 * Draws the wanted glyph templates, one to a cell, with arrows along the strokes and numbers for
 * their order. DrawGlyphs goes through the templates twice: first to unite the boxes of the wanted
 * glyphs, then to draw each in that common area, so that the cells match in size and their
 * baselines line up.
 */
#include <fmt/core.h>

#include "engine/display/Shapes.h"
#include "gallery/ContactSheet.h"
#include "gallery/Pages.h"
#include "menu/recognizer/GlyphTemplates.h"

namespace qalam {
namespace {

constexpr float margin = 20;
constexpr float inkWidth = 13;
constexpr float badgeRadius = 8;
constexpr std::size_t pointsBetweenArrows = 8;
constexpr Color ink{45, 58, 120};
constexpr Color baseline{140, 185, 210};
constexpr Color badge{224, 74, 69};

void addArrow(Group& cell, Vec2 tip, Vec2 direction) {
    // The tip is at the origin and points right, so the rotation turns the arrow about its tip.
    Line& arrow = cell.Add<Line>(std::vector<Vec2>{{-5, -4}, {0, 0}, {-5, 4}}, 2, colors::white);
    arrow.SetPosition(tip);
    arrow.SetRotation(Degrees(direction.Angle()));
}

void addStroke(Group& cell, const GlyphStroke& stroke) {
    const geometry::Points& points = stroke.points;
    if (stroke.IsDot()) return cell.Add<Circle>(inkWidth, ink).SetPosition(points.front());
    cell.Add<Line>(points, inkWidth, ink);
    // Arrows fall on points 4, 12, 20 and so on. Starting above 0 keeps points[i - 1] valid, and a
    // stroke of four points or fewer gets none.
    for (std::size_t i = pointsBetweenArrows / 2; i < points.size(); i += pointsBetweenArrows) {
        addArrow(cell, points[i], points[i] - points[i - 1]);
    }
}

void addGlyph(ContactSheet& sheet, const Glyph& glyph, const Rect& area) {
    Group& cell = sheet.NewCell();
    cell.Add<Rectangle>(Rect{area.x, -1, area.w, 2}, baseline);
    for (const GlyphStroke& stroke : glyph.strokes) addStroke(cell, stroke);
    int number = 0;
    // A second pass, so that a later stroke does not cover an earlier badge.
    for (const GlyphStroke& stroke : glyph.strokes) {
        cell.Add<Circle>(badgeRadius, badge).SetPosition(stroke.points.front());
        sheet.AddLabel(cell, std::to_string(++number), colors::white).SetPosition(stroke.points.front());
    }
    sheet.Place(cell, area, fmt::format("{} {}", glyph.name.Text(), glyph.variation.Text()));
}

}  // namespace

void DrawGlyphs(Storage& storage, const PageRequest& request) {
    const GlyphTemplates templates(storage);
    Rect area;
    for (const Glyph& glyph : templates.All()) {
        if (request.Wants(glyph.name.Text())) area = area.United(glyph.Box().Grown(margin));
    }
    ContactSheet sheet(request.zoom);
    for (const Glyph& glyph : templates.All()) {
        if (request.Wants(glyph.name.Text())) addGlyph(sheet, glyph, area);
    }
    sheet.Save(request.output);
}

}  // namespace qalam
