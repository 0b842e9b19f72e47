#include "game/weather/Fog.h"

namespace qalam {
namespace {

constexpr int veilCount = 10;
constexpr int veilWidth = 2048;
constexpr float driftSpeed = 20;

}  // namespace

void Fog::Create() {
    for (int i = 0; i < veilCount; ++i) {
        const float x = context.random.Whole(-veilWidth, static_cast<int>(contentWidth) + veilWidth);
        AddPiece("fog", {veilWidth, contentHeight}, {x, context.random.Whole(384, 512)});
    }
}

void Fog::Update(float dt) {
    constexpr float margin = veilWidth / 2.0F;
    for (const Piece& veil : pieces) {
        const float x = veil.picture->X() + (veil.number % 2 == 0 ? driftSpeed : -driftSpeed) * dt;
        veil.picture->SetX(Modulo(x + margin, contentWidth + 2 * margin) - margin);
        veil.picture->alpha = alpha;
    }
}

}  // namespace qalam
