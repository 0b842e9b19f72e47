#pragma once

#include <memory>
#include <optional>

#include "art/Geometry.h"
#include "art/Piece.h"
#include "art/Source.h"

namespace bake {

/// A child of a drawing's root, as it is written.
struct Layer {
    std::string id;
    std::string parent;
    std::optional<Vec2> pivot;
    bool hidden = false;
    Source source;
};

/// An SVG file, which can be measured and rendered whole or a layer at a time. Lengths are in its own units.
class Drawing {
public:
    explicit Drawing(const Path& file);
    ~Drawing();

    /// Units of the stage to one unit of the drawing.
    float Scale() const;

    std::vector<Layer> Layers() const;

    /// Around what the layer paints, even when it is hidden. With no layer, around all that shows.
    Outline Trace(const std::string& layer = "") const;

    /// The part of the drawing inside `area`, as a frame of `size` whole units.
    Piece Cut(std::string name, const Rect& area, Vec2 size, const std::string& layer = "") const;

    /// The view box as a frame.
    Piece Whole(std::string name) const;

    /// The icon that the drawing asks for, or none.
    std::vector<Piece> Icons() const;

    /// All that shows, turned clockwise by `degrees`, centred and fitted into a square of `side` pixels with a clear
    /// rim: the program's icon, at one of the sizes that a desktop asks for.
    Bitmap Emblem(float degrees, int side) const;

private:
    struct Document;

    Bitmap render(const Rect& area, Vec2 pixels, const std::string& layer) const;

    std::unique_ptr<Document> document;
};

/// The smallest box of whole units that holds `shape`, standing where it stands, with just enough clear rim for
/// filtering to smooth its edges when it turns.
Rect FrameAround(const Rect& shape);

}  // namespace bake
