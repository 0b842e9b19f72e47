/*
 * Packs the frames of piece files onto a fixed number of sheets and writes each sheet as a PNG
 * with a JSON descriptor. The frames of one file form a group, which goes whole onto the first
 * sheet that takes it; if none does, its frames are placed one by one. Sheets hold pointers into
 * the groups, so the groups must stay unchanged until the last write ends. Packing runs in
 * sequence, and only the writing is spread over threads.
 */
#include "art/Sheets.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <fmt/core.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <span>

namespace bake {
namespace {

constexpr int largestSide = 2048;
constexpr int extrusion = 2;

struct Frame {
    std::string name;
    Bitmap picture;
};

using Group = std::vector<Frame>;

/// A frame as wide or high as the sheet has to do without its extrusion.
int extruded(int side) {
    // A side of 100 becomes 104 and one of 2046 is held to 2048. A side of 3000 stays 3000, so
    // that the packer turns it down.
    return std::max(side, std::min(side + 2 * extrusion, largestSide));
}

int packingArea(std::span<const Frame> frames) {
    int area = 0;
    for (const Frame& frame : frames) {
        area += extruded(frame.picture.width) * extruded(frame.picture.height);
    }
    return area;
}

/// Frames and their places on one picture.
class Sheet {
public:
    /// Takes all of the frames or none.
    bool TryAdd(std::span<const Frame> added) {
        // Rejects by area alone before the costlier packing is tried.
        if (area + packingArea(added) > largestSide * largestSide) return false;
        // Everything is packed afresh on a copy, so earlier frames may move to other places, yet a
        // failed attempt leaves the sheet as it was.
        std::vector<stbrp_rect> trial = places;
        for (const Frame& frame : added) {
            trial.push_back({.w = extruded(frame.picture.width), .h = extruded(frame.picture.height)});
        }
        if (!arrange(trial)) return false;
        places = std::move(trial);
        area += packingArea(added);
        // The packer hands rectangles back in the order given, so frames[i] belongs to places[i].
        for (const Frame& frame : added) frames.push_back(&frame);
        return true;
    }

    void Write(const std::string& pathWithoutExtension) const {
        Bitmap picture = blankPicture();
        nlohmann::json rectangles = nlohmann::json::array();
        nlohmann::json index = nlohmann::json::object();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const Bitmap& frame = frames[i]->picture;
            // Centres the picture in its place: 100 in a place of 104 starts 2 further in, which
            // leaves room for the extrusion on both sides.
            const int x = places[i].x + (places[i].w - frame.width) / 2;
            const int y = places[i].y + (places[i].h - frame.height) / 2;
            picture.Paste(frame, x, y, extrusion);
            rectangles.push_back({{"x", x}, {"y", y}, {"width", frame.width}, {"height", frame.height}});
            // The index counts frames from 1, so the first rectangle is frame 1.
            index[frames[i]->name] = i + 1;
        }
        const nlohmann::json sheet = {
            {"frames", rectangles}, {"sheetContentWidth", picture.width}, {"sheetContentHeight", picture.height}};
        picture.WritePng(pathWithoutExtension + ".png");
        WriteFile(pathWithoutExtension + ".json", nlohmann::json{{"sheet", sheet}, {"frameIndex", index}}.dump());
    }

private:
    static bool arrange(std::vector<stbrp_rect>& rectangles) {
        // With as many nodes as the target is wide, stb_rect_pack need not round widths up.
        std::vector<stbrp_node> nodes(largestSide);
        stbrp_context context;
        stbrp_init_target(&context, largestSide, largestSide, nodes.data(), largestSide);
        return stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size())) != 0;
    }

    Bitmap blankPicture() const {
        // Starting from 1 gives a sheet without frames a valid picture; otherwise the picture ends
        // at the outermost place.
        int width = 1, height = 1;
        for (const stbrp_rect& place : places) {
            width = std::max(width, place.x + place.w);
            height = std::max(height, place.y + place.h);
        }
        return {width, height};
    }

    std::vector<const Frame*> frames;
    std::vector<stbrp_rect> places;
    int area = 0;
};

/// The largest come first.
std::vector<Group> readGroups(const std::vector<Path>& files, bool high) {
    std::vector<Group> groups;
    std::map<std::string, Path> origins;
    for (const Path& file : files) {
        Group& group = groups.emplace_back();
        for (Piece& piece : ReadPieces(file)) {
            // Names are keys of the frame index, so one may appear only once over all files, and
            // within a file too.
            if (const auto [first, isNew] = origins.emplace(piece.name, file); !isNew) {
                throw ContentError(file,
                                   fmt::format("the frame {} also comes from {}", piece.name, first->second.string()));
            }
            group.push_back({piece.name, std::move(high ? piece.high : piece.low)});
        }
    }
    // A stable sort keeps groups of equal area in the order of their files, so the same input is
    // packed the same way.
    std::ranges::stable_sort(groups, std::greater{}, [](const Group& group) { return packingArea(group); });
    return groups;
}

bool addToFirstWithRoom(std::vector<Sheet>& sheets, std::span<const Frame> frames) {
    // any_of stops at the first success, which keeps the frames from landing on a second sheet.
    return std::ranges::any_of(sheets, [frames](Sheet& sheet) { return sheet.TryAdd(frames); });
}

ContentError overflow(const SheetSet& set, const Frame& frame, const std::vector<Group>& groups) {
    double sheetsNeeded = 0;
    // The factor 1.0 makes this a division of doubles: 10485760 pixels count as 2.5 sheets.
    for (const Group& group : groups) sheetsNeeded += 1.0 * packingArea(group) / (largestSide * largestSide);
    return {
        set.base,
        fmt::format("no room for {} ({} x {} pixels) on {} sheets of {} square; the set's frames cover {:.2f} sheets",
                    frame.name, frame.picture.width, frame.picture.height, set.count, largestSide, sheetsNeeded)};
}

}  // namespace

void PackSheets(const SheetSet& set, const std::vector<Path>& pieceFiles) {
    const std::vector<Group> groups = readGroups(pieceFiles, set.high);
    std::vector<Sheet> sheets(set.count);
    for (const Group& group : groups) {
        if (addToFirstWithRoom(sheets, group)) continue;
        for (const Frame& frame : group) {
            if (!addToFirstWithRoom(sheets, {&frame, 1})) throw overflow(set, frame, groups);
        }
    }

    // Declared after the groups and sheets: if a get below throws, the remaining futures wait for
    // their threads before the data those read is destroyed.
    std::vector<std::future<void>> writes;
    for (const Sheet& sheet : sheets) {
        const std::string path = fmt::format("{}{}{}", set.base.string(), writes.size() + 1, set.high ? "@2x" : "");
        writes.push_back(std::async(std::launch::async, &Sheet::Write, &sheet, path));
    }
    // Passes on an exception from a write, which would otherwise be lost.
    for (std::future<void>& write : writes) write.get();
}

}  // namespace bake
