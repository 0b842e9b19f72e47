#include "game/Breeze.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace qalam {
namespace {

constexpr float strongest = 30;
/// The share of the way to its target that the wind covers in a second.
constexpr float followingRate = 0.2F;

// These count updates, not seconds.
constexpr float stepsPerUnit = 50;
constexpr float clearWeatherDamping = 0.95F;
constexpr int gustOdds = 600;

}  // namespace

void Breeze::Update(float dt, bool isClear, Random& random) {
    currentwind = std::clamp(currentwind + followingRate * (target - currentwind) * dt, -strongest, strongest);

    const int reach = static_cast<int>(maxWind);
    target += random.Whole(-reach / 2, reach) / stepsPerUnit;
    if (isClear) target *= clearWeatherDamping;
    const bool gusts = random.Int(1, gustOdds) < reach;
    if (gusts) target += random.Whole(-reach, reach);
}

}  // namespace qalam
