/*
 * Stores each piece as a line with its name, then two bitmaps, each a text line of width and
 * height followed by raw pixels. The reader relies on exactly this order. Pixels are copied as
 * they lie in memory, so writer and reader must agree on the layout of Pixel.
 */
#include "art/Piece.h"

#include <fstream>
#include <sstream>

namespace bake {
namespace {

std::streamsize byteCount(const Bitmap& bitmap) {
    return static_cast<std::streamsize>(bitmap.pixels.size() * sizeof(Pixel));
}

void writeBitmap(std::ostream& out, const Bitmap& bitmap) {
    out << bitmap.width << ' ' << bitmap.height << '\n';
    out.write(reinterpret_cast<const char*>(bitmap.pixels.data()), byteCount(bitmap));
}

Bitmap readBitmap(std::istream& in) {
    int width = 0, height = 0;
    (in >> width >> height).ignore();
    // The newline after the height is already dropped, so the read below starts at the first pixel
    // byte.
    Bitmap bitmap{width, height};
    in.read(reinterpret_cast<char*>(bitmap.pixels.data()), byteCount(bitmap));
    return bitmap;
}

}  // namespace

void WritePieces(const Path& file, const std::vector<Piece>& pieces) {
    std::ostringstream out;
    for (const Piece& piece : pieces) {
        out << piece.name << '\n';
        writeBitmap(out, piece.low);
        writeBitmap(out, piece.high);
    }
    if (!std::filesystem::exists(file) || ReadFile(file) != out.view()) WriteFile(file, out.view());
}

std::vector<Piece> ReadPieces(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file, "cannot be read");
    std::vector<Piece> pieces;
    for (std::string name; std::getline(in, name);) {
        // Braces evaluate from left to right, which reads low before high.
        pieces.push_back({name, readBitmap(in), readBitmap(in)});
        if (!in) throw ContentError(file, "is cut short");
    }
    return pieces;
}

}  // namespace bake
