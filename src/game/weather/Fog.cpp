/*
 * Lays ten screen-high veils over one another and slides them sideways without end, all at the
 * strength of the effect.
 */
#include "game/weather/Fog.h"

namespace qalam {
namespace {

constexpr int veilCount = 10;
constexpr int veilWidth = 2048;
constexpr int highestVeil = 384;
constexpr int lowestVeil = 512;
constexpr float driftSpeed = 20;

}  // namespace

void Fog::Create() {
    for (int i = 0; i < veilCount; ++i) {
        const float x = context.random.Whole(-veilWidth, static_cast<int>(contentWidth) + veilWidth);
        AddPiece("fog", {veilWidth, contentHeight}, {x, context.random.Whole(highestVeil, lowestVeil)});
    }
}

void Fog::Update(float dt) {
    constexpr float overhang = veilWidth / 2.0F;
    for (const Piece& veil : pieces) {
        // Neighbours in number drift in opposite directions.
        const float x = veil.picture->X() + (veil.number % 2 == 0 ? driftSpeed : -driftSpeed) * dt;
        // The shift by `overhang` makes the range start left of the screen: a veil passing
        // `contentWidth` + 1024 reappears at -1024.
        veil.picture->SetX(Modulo(x + overhang, contentWidth + 2 * overhang) - overhang);
        veil.picture->alpha = alpha;
    }
}

}  // namespace qalam
