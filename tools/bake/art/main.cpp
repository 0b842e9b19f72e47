/*
 * Runs the art baker from the command line: the first word chooses a command, and the number of
 * words must fit it. The frame and rig commands write piece files in the form that pack reads
 * back, while picture and emblem write PNGs directly. Errors leave as exceptions, which RunBaker
 * turns into the exit status.
 */
#include "art/MotionFile.h"
#include "art/Sheets.h"
#include "art/SkeletonFile.h"

namespace bake {
namespace {

constexpr auto usage =
    "usage: bake-art frame SVG NAME PIECES\n"
    "       bake-art picture SVG PNG PNG@2X\n"
    "       bake-art rig SVG MOTION PLAN-FOLDER SKELETON PART-PIECES ICON-PIECES\n"
    "       bake-art pack BASE HIGH(0|1) COUNT PIECES...\n"
    "       bake-art emblem SVG DEGREES SIDE PNG [SIDE PNG]...";

void bakeFrame(const Path& svg, const std::string& name, const Path& output) {
    const Drawing drawing(svg);
    // Packing refuses a name that comes twice, so the whole drawing is added only if the first
    // icon does not already bear this name.
    std::vector<Piece> pieces = drawing.Icons();
    // A drawing under icons/ may ask to be cropped and fitted under its own name.
    if (pieces.empty() || pieces.front().name != name) pieces.push_back(drawing.Whole(name));
    WritePieces(output, pieces);
}

void bakePicture(const Path& svg, const Path& low, const Path& high) {
    const Piece piece = Drawing(svg).Whole("");
    piece.low.WritePng(low);
    piece.high.WritePng(high);
}

void bakeRig(const Path& svg, const Path& motion, const Path& plans, const Path& skeleton, const Path& parts,
             const Path& icons) {
    const Drawing drawing(svg);
    const Rig rig = Rig::From(drawing, svg);
    // The text is complete before the file is opened, so a motion that is refused leaves an
    // earlier skeleton and both piece files untouched.
    WriteFile(skeleton, SkeletonText(rig, ReadMotions(motion, plans, rig)));
    WritePieces(parts, rig.Pieces(drawing));
    WritePieces(icons, drawing.Icons());
}

/// Each side from the drawing itself, since a small icon shrunk from a large one blurs.
void bakeEmblem(const Path& svg, float degrees, std::span<const std::string> sidesAndFiles) {
    const Drawing drawing(svg);
    for (std::size_t i = 0; i + 1 < sidesAndFiles.size(); i += 2)
        drawing.Emblem(degrees, std::stoi(sidesAndFiles[i])).WritePng(sidesAndFiles[i + 1]);
}

void bakeArt(const Arguments& words) {
    const std::string command = words.empty() ? "" : words[0];
    // The counts include the command itself: three arguments make four words.
    if (command == "frame" && words.size() == 4) return bakeFrame(words[1], words[2], words[3]);
    if (command == "picture" && words.size() == 4) return bakePicture(words[1], words[2], words[3]);
    if (command == "rig" && words.size() == 7)
        return bakeRig(words[1], words[2], words[3], words[4], words[5], words[6]);
    // Four words mean no piece files, and the sheets then come out blank.
    if (command == "pack" && words.size() >= 4) {
        return PackSheets({words[1], words[2] == "1", std::stoi(words[3])}, {words.begin() + 4, words.end()});
    }
    // Command, drawing and degrees make three words, and each pair adds two, so the total is odd
    // and at least five.
    if (command == "emblem" && words.size() >= 5 && words.size() % 2 == 1)
        return bakeEmblem(words[1], std::stof(words[2]), std::span(words).subspan(3));
    throw std::invalid_argument(usage);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::RunBaker(argc, argv, bake::bakeArt);
}
