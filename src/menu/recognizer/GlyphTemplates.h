#pragma once

#include <span>

#include "menu/recognizer/Glyph.h"

namespace qalam {

class Storage;

/// The templates of every form of every letter; see docs/glyphs.md.
class GlyphTemplates {
public:
    explicit GlyphTemplates(Storage& storage);

    /// The form must have a template.
    const Glyph& Find(Name name, Name variation) const;
    std::span<const Glyph> All() const { return glyphs; }

private:
    std::vector<Glyph> glyphs;
};

}  // namespace qalam
