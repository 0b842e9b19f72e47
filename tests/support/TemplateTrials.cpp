/*
 * Measures what the recognizer lets through when it is shown childlike, aimless, reversed or
 * foreign strokes. Each trial starts on a new Slate, because accepted strokes move the recognizer
 * on and a finished letter destroys it. The first two measures draw on the caller's random
 * generator and so advance it; the other two start from exact traces.
 */
#include "support/TemplateTrials.h"

namespace qalam {

std::string FormName(const Glyph& glyph) {
    return std::string(glyph.name.Text()).append(glyph.variation.Text());
}

double ShareWrittenFirstTime(const Glyph& glyph, const Viewport& viewport, const HandStyle& style, Random& random,
                             int tries) {
    int written = 0;
    for (int i = 0; i < tries; ++i) {
        written += Slate(glyph, viewport).Completes(ChildHandwriting(glyph, viewport, random, style));
    }
    // Three letters written in four tries give 0.75. There must be at least one try.
    return static_cast<double>(written) / tries;
}

int ScribblesTaken(const Glyph& glyph, const Viewport& viewport, Random& random, int tries) {
    int taken = 0;
    for (int i = 0; i < tries; ++i) taken += Slate(glyph, viewport).Accepts(Scribble(viewport, random));
    return taken;
}

std::vector<std::size_t> BackwardStrokesTaken(const Glyph& glyph, const Viewport& viewport) {
    const Handwriting exact = ExactHandwriting(glyph, viewport);
    std::vector<std::size_t> taken;
    for (std::size_t stroke = 0; stroke < exact.size(); ++stroke) {
        // A single point is the same in both directions.
        if (exact[stroke].size() < 2) continue;
        Slate slate(glyph, viewport);
        // To test stroke 2, strokes 0 and 1 are traced forwards first.
        for (std::size_t before = 0; before < stroke; ++before) slate.Draw(exact[before]);
        geometry::Points backwards = exact[stroke];
        std::ranges::reverse(backwards);
        if (slate.Accepts(backwards)) taken.push_back(stroke);
    }
    return taken;
}

std::vector<Confusion> NeighboursTaken(std::span<const Glyph> glyphs, const Viewport& viewport) {
    std::vector<Confusion> confusions;
    for (const Glyph& written : glyphs) {
        const Handwriting exact = ExactHandwriting(written, viewport);
        for (const Glyph& taken : glyphs) {
            if (&taken == &written || taken.variation != written.variation) continue;
            // A letter whose body another shares, and which the trace only overruns, is not taken for it.
            if (ExactHandwriting(taken, viewport).size() != exact.size()) continue;
            // The pointers lead into the caller's glyphs, which must outlive the result.
            if (Slate(taken, viewport).Completes(exact)) confusions.push_back({&written, &taken});
        }
    }
    return confusions;
}

}  // namespace qalam
