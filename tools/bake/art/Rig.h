#pragma once

#include "art/Drawing.h"

namespace bake {

/// One picture on one bone. Lengths are in the drawing's units.
struct Part {
    std::string name;
    std::size_t parent = 0;
    Vec2 pivot;
    bool hidden = false;
    /// Empty for a bare bone.
    Outline outline;
};

/// A drawing taken apart. The first part is the bare bone `root`; the others follow back to front.
struct Rig {
    static constexpr std::size_t root = 0;

    std::string name;
    /// Units of the stage to one unit of the drawing.
    float scale = 1;
    std::vector<Part> parts;

    static Rig From(const Drawing& drawing, const Path& file);

    std::optional<std::size_t> Find(std::string_view partName) const;

    /// Whether the part is `ancestor` or hangs on it.
    bool HangsOn(std::size_t part, std::size_t ancestor) const;

    std::vector<std::size_t> ParentsFirst() const;

    std::string FrameName(const Part& part) const { return name + "/" + part.name; }

    /// Where the part's picture lies, in units of the stage.
    Rect Frame(const Part& part) const;

    std::vector<Piece> Pieces(const Drawing& drawing) const;
};

}  // namespace bake
