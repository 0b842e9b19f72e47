/*
 * Takes a drawing apart into a tree of parts and cuts their pictures. Parts refer to their parents
 * by index, so the order of the vector must not change once they are linked. All parts are added
 * before any is linked, which lets a layer name a parent that comes later.
 */
#include "art/Rig.h"

namespace bake {
namespace {

Part tracePart(const Drawing& drawing, const Layer& layer) {
    Part part{.name = layer.id, .hidden = layer.hidden, .outline = drawing.Trace(layer.id)};
    if (!layer.pivot && part.outline.empty()) layer.source.Fail(layer.id + " has neither a picture nor a pivot");
    part.pivot = layer.pivot ? *layer.pivot : BoxAround(part.outline).Centre();
    return part;
}

void hangOnParent(Rig& rig, const Layer& layer) {
    if (layer.parent.empty()) return;
    // Each layer has become a part by now, so this finds one.
    const std::size_t part = *rig.Find(layer.id);
    const std::optional<std::size_t> parent = rig.Find(layer.parent);
    if (!parent) layer.source.Fail("unknown parent " + layer.parent);
    // If b already hangs on a, giving a the parent b would close a loop, and HangsOn and
    // placements would recurse without end.
    if (rig.HangsOn(*parent, part)) layer.source.Fail(layer.id + " hangs on itself");
    rig.parts[part].parent = *parent;
}

}  // namespace

Rig Rig::From(const Drawing& drawing, const Path& file) {
    Rig rig{.name = file.stem(), .scale = drawing.Scale(), .parts = {{.name = "root"}}};
    const std::vector<Layer> layers = drawing.Layers();
    for (const Layer& layer : layers) {
        if (layer.id.empty()) layer.source.Fail("this shape belongs to no part: it needs an id");
        // The root is in the list from the start, so a layer cannot be called "root" either.
        if (rig.Find(layer.id)) layer.source.Fail("there is already a part named " + layer.id);
        rig.parts.push_back(tracePart(drawing, layer));
    }
    for (const Layer& layer : layers) hangOnParent(rig, layer);
    if (std::ranges::all_of(rig.parts, [](const Part& part) { return part.hidden || part.outline.empty(); })) {
        throw ContentError(file, "the setup pose shows nothing");
    }
    return rig;
}

std::optional<std::size_t> Rig::Find(std::string_view partName) const {
    const auto found = std::ranges::find(parts, partName, &Part::name);
    if (found == parts.end()) return std::nullopt;
    return found - parts.begin();
}

bool Rig::HangsOn(std::size_t part, std::size_t ancestor) const {
    return part == ancestor || (part != root && HangsOn(parts[part].parent, ancestor));
}

std::vector<std::size_t> Rig::ParentsFirst() const {
    std::vector<std::size_t> order{root};
    for (std::size_t done = 0; done < order.size(); ++done) {
        // The root is its own parent and would queue itself again, so the search starts behind it.
        // If 2 and 3 hang on the root and 1 on 3, the order is 0, 2, 3, 1.
        for (std::size_t part = root + 1; part < parts.size(); ++part) {
            if (parts[part].parent == order[done]) order.push_back(part);
        }
    }
    return order;
}

Rect Rig::Frame(const Part& part) const {
    return FrameAround(Affine::From({}, 0, {scale, scale}).MapBox(BoxAround(part.outline)));
}

std::vector<Piece> Rig::Pieces(const Drawing& drawing) const {
    std::vector<Piece> pieces;
    for (const Part& part : parts) {
        if (part.outline.empty()) continue;
        const Rect frame = Frame(part);
        // Goes back from the stage to the drawing: at a scale of 0.5, a frame 40 wide covers 80
        // units.
        const Rect area = Rect::Around(frame.Centre() / scale, frame.Size() / scale);
        pieces.push_back(drawing.Cut(FrameName(part), area, frame.Size(), part.name));
    }
    return pieces;
}

}  // namespace bake
