/*
 * Turns path data into points about 5 units apart, keeping the ends and corners exact. flatten
 * parses the commands and expands curves into a fine polyline; SampleCentreLine cuts that at its
 * corners, and appendEvenly resamples each piece by length. Malformed data throws
 * std::invalid_argument.
 */
#include "CentreLine.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

constexpr float pointSpacing = 5;
constexpr int stepsPerCurve = 200;
// In radians, about 29 degrees.
constexpr float cornerAngle = 0.5F;

using Polyline = std::vector<Vec2>;

float readNumber(std::istream& in) {
    float number = 0;
    if (!(in >> number)) throw std::invalid_argument("a path command lacks a number");
    return number;
}

Vec2 readPoint(std::istream& in) {
    // Braces guarantee evaluation from left to right, so x is read before y.
    return {readNumber(in), readNumber(in)};
}

void appendCurve(Polyline& line, std::istream& in) {
    const Vec2 a = line.back();
    const Vec2 b = readPoint(in);
    const Vec2 c = readPoint(in);
    const Vec2 d = readPoint(in);
    // Starts at 1, since the curve's first point already ends the line.
    for (int step = 1; step <= stepsPerCurve; ++step) {
        const float t = static_cast<float>(step) / stepsPerCurve;
        const Vec2 middle = Lerp(b, c, t);
        // Repeated interpolation evaluates the cubic curve: t = 0.5 gives (a + 3b + 3c + d) / 8.
        line.push_back(Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t));
    }
}

Polyline flatten(std::string pathData) {
    std::ranges::replace(pathData, ',', ' ');
    std::istringstream in(pathData);
    char command = 0;
    if (!(in >> command) || command != 'M') throw std::invalid_argument("a path does not start with M");
    Polyline line{readPoint(in)};
    // Each command needs its own letter: in "L 1 2 3 4" the 3 is taken for a command and refused.
    while (in >> command) {
        switch (command) {
            case 'L': line.push_back(readPoint(in)); break;
            case 'H': line.push_back({readNumber(in), line.back().y}); break;
            case 'V': line.push_back({line.back().x, readNumber(in)}); break;
            case 'C': appendCurve(line, in); break;
            default: throw std::invalid_argument(std::string("unsupported path command ") + command);
        }
    }
    // A repeated point would hide a corner, as isCorner would get a zero vector and find 0 < 0
    // false.
    line.erase(std::unique(line.begin(), line.end()), line.end());
    if (line.size() < 2) throw std::invalid_argument("a path has no length");
    return line;
}

bool isCorner(Vec2 before, Vec2 point, Vec2 after) {
    const Vec2 in = point - before;
    const Vec2 out = after - point;
    // Compares cosines without dividing by the lengths; a smaller cosine means a sharper turn.
    return Dot(in, out) < std::cos(cornerAngle) * in.Length() * out.Length();
}

/// Appends evenly spaced points of `piece`, all but its first.
void appendEvenly(Polyline& samples, const Polyline& piece) {
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < piece.size(); ++i) {
        distances.push_back(distances.back() + (piece[i] - piece[i - 1]).Length());
    }
    // Rounding fits the spacing to the piece: length 23 gives 5 steps of 4.6. A piece shorter than
    // 2.5 gives 0 steps and contributes only its end.
    const float steps = std::round(distances.back() / pointSpacing);
    for (float step = 1; step < steps; ++step) {
        const float distance = distances.back() * step / steps;
        // The distance is above 0 here, so end is at least 1 and end - 1 is valid.
        const auto end = std::ranges::lower_bound(distances, distance) - distances.begin();
        const float fraction = (distance - distances[end - 1]) / (distances[end] - distances[end - 1]);
        samples.push_back(Lerp(piece[end - 1], piece[end], fraction));
    }
    samples.push_back(piece.back());
}

}  // namespace

std::vector<Vec2> SampleCentreLine(const std::string& pathData) {
    const Polyline line = flatten(pathData);
    Polyline samples{line.front()};
    Polyline piece{line.front()};
    for (std::size_t i = 1; i < line.size(); ++i) {
        piece.push_back(line[i]);
        // The last point always closes a piece, and isCorner is not asked for a point beyond it.
        if (i + 1 < line.size() && !isCorner(line[i - 1], line[i], line[i + 1])) continue;
        appendEvenly(samples, piece);
        // The corner starts the next piece but is not doubled, because appendEvenly leaves out a
        // piece's first point.
        piece = {line[i]};
    }
    return samples;
}

}  // namespace bake
