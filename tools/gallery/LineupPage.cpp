/*
 * Draws letter forms in lines beside an isolated alif, to compare their size and their place on
 * the baseline. ByForm makes lines for each form and ByLetter one for each letter; both collect
 * pointers to templates, pass them to addLine and save the sheet. The spacing comes from all
 * templates and not just the wanted ones, so a request for a few letters is laid out like a full
 * one. Each page object draws and saves once.
 */
#include <fmt/core.h>

#include "engine/display/Shapes.h"
#include "gallery/ContactSheet.h"
#include "gallery/Pages.h"
#include "menu/recognizer/GlyphTemplates.h"
#include "userdata/Alphabet.h"

namespace qalam {
namespace {

constexpr float gap = 24;
constexpr float inkWidth = 8;
constexpr float dotRadius = 7;
constexpr float ruleWidth = 2;
constexpr float labelGap = 22;
constexpr float labelScale = 2;
constexpr std::size_t formsToALine = 11;
constexpr Color ink{35, 45, 70};
constexpr Color alifInk{120, 130, 150};
constexpr Color baseline{200, 80, 70};
constexpr Color alifHeight{170, 200, 220};
constexpr Color labelInk{40, 50, 70};

/// Lines of forms standing on one baseline at one scale, each beside the isolated alif, as a reader compares them.
class LineupPage {
public:
    LineupPage(Storage& storage, const PageRequest& request)
        : request(request),
          alphabet(storage),
          templates(storage),
          alif(templates.Find("alif", "isolated")),
          sheet(request.zoom) {
        for (const Glyph& glyph : templates.All()) reach = reach.United(glyph.Box());
        slotWidth = reach.w + gap;
    }

    /// Long lines are parted into lines of about equal length.
    void ByForm() {
        for (const Name form : formNames) {
            std::vector<const Glyph*> line;
            for (const AlphabetEntry& letter : wantedLetters()) {
                if (std::ranges::count(letter.variations, form) > 0) line.push_back(&templates.Find(letter.name, form));
            }
            // Rounds up: 28 forms make 3 lines, and no forms make none.
            const std::size_t lines = (line.size() + formsToALine - 1) / formsToALine;
            for (std::size_t part = 0; part < lines; ++part) {
                // Start of a part, with `share` running from 0 to `lines`. For 28 forms the bounds
                // are 0, 9, 18 and 28, so the lines hold 9, 9 and 10, and no form is lost or
                // repeated.
                const auto at = [&](std::size_t share) {
                    return line.begin() + static_cast<std::ptrdiff_t>(line.size() * share / lines);
                };
                addLine(std::string(form.Text()), {at(part), at(part + 1)},
                        [](const Glyph& glyph) { return glyph.name.Text(); });
            }
        }
        sheet.Save(request.output);
    }

    void ByLetter() {
        for (const AlphabetEntry& letter : wantedLetters()) {
            std::vector<const Glyph*> line;
            // The pointers lead into `templates`, so they do not depend on the copied letters.
            for (const Name form : letter.variations) line.push_back(&templates.Find(letter.name, form));
            addLine(std::string(letter.name.Text()), line, [](const Glyph& glyph) { return glyph.variation.Text(); });
        }
        sheet.Save(request.output);
    }

private:
    std::vector<AlphabetEntry> wantedLetters() const {
        std::vector<AlphabetEntry> letters;
        for (const AlphabetEntry& letter : alphabet.Letters()) {
            if (request.Wants(letter.name.Text())) letters.push_back(letter);
        }
        return letters;
    }

    /// Right to left, as the letters are read: the alif, then the forms.
    template <class Label>
    void addLine(const std::string& caption, const std::vector<const Glyph*>& line, Label label) {
        Group& cell = sheet.NewCell();
        // One slot more than the forms, for the alif. The line runs left from x = 0, so its
        // coordinates across are negative.
        const float width = slotWidth * static_cast<float>(line.size() + 1);
        const float alifTop = alif.Box().y;
        // Marks the top of the alif across the whole line, as the next rule marks the baseline at
        // y = 0.
        cell.Add<Rectangle>(Rect{-width, alifTop - ruleWidth / 2, width, ruleWidth}, alifHeight);
        cell.Add<Rectangle>(Rect{-width, -ruleWidth / 2, width, ruleWidth}, baseline);
        addGlyph(cell, alif, 0, alifInk, "alif");
        for (std::size_t i = 0; i < line.size(); ++i) {
            addGlyph(cell, *line[i], i + 1, ink, std::string(label(*line[i])));
        }
        // The caption sits one label gap above the tallest form.
        addLabel(cell, caption, {-width / 2, reach.y - labelGap});
        // Leaves two label gaps above the forms for the caption and two below for their names. The
        // sheet's own caption stays empty, as the line has already drawn one.
        sheet.Place(cell, Rect{-width, reach.y - 2 * labelGap, width, reach.h + 4 * labelGap}, "");
    }

    /// The sheet's own captions are drawn for cells about a tenth of a line's size.
    void addLabel(Group& cell, const std::string& text, Vec2 centre) {
        DisplayObject& label = sheet.AddLabel(cell, text, labelInk);
        label.SetPosition(centre);
        label.scale = {labelScale, labelScale};
    }

    void addGlyph(Group& cell, const Glyph& glyph, std::size_t slot, Color color, const std::string& label) {
        Group& form = cell.Add<Group>();
        // Slot 0 is the rightmost, centred half a slot left of the origin. Only x is adjusted for
        // the glyph's box; y stays 0 so that the form keeps its true height against the baseline.
        form.SetPosition({-slotWidth * (static_cast<float>(slot) + 0.5F) - glyph.Box().Centre().x, 0});
        for (const GlyphStroke& stroke : glyph.strokes) {
            if (stroke.IsDot()) {
                form.Add<Circle>(dotRadius, color).SetPosition(stroke.points.front());
            } else {
                form.Add<Line>(stroke.points, inkWidth, color);
            }
        }
        // Placed below the lowest of all forms and not below this one, so the names stand level.
        addLabel(cell, label, {-slotWidth * (static_cast<float>(slot) + 0.5F), reach.Bottom() + labelGap});
    }

    // Held by reference, so the request must outlive the page.
    const PageRequest& request;
    const Alphabet alphabet;
    // Has to be declared before `alif`, which refers to a glyph in it, because members are
    // initialised in the order of declaration.
    const GlyphTemplates templates;
    const Glyph& alif;
    ContactSheet sheet;
    /// Every form's box: one height for every line, and one width for every form.
    Rect reach;
    float slotWidth = 0;
};

}  // namespace

void DrawLineupByForm(Storage& storage, const PageRequest& request) {
    LineupPage(storage, request).ByForm();
}

void DrawLineupByLetter(Storage& storage, const PageRequest& request) {
    LineupPage(storage, request).ByLetter();
}

}  // namespace qalam
