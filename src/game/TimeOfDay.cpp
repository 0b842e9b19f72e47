#include "game/TimeOfDay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/system/Json.h"
#include "libs/utils.h"

namespace qalam {
namespace {

constexpr float modifierBlendTime = 3;

// A racing clock aims to cover one share of the remaining way each second, and another each update on top of it.
constexpr float sharePerSecond = 0.5F;
constexpr float sharePerUpdate = 0.5F / 400;
/// How far the rate moves towards that aim in one update.
constexpr float rateResponse = 0.25F;

}  // namespace

TimeOfDay::TimeOfDay(Storage& storage) {
    const Json table = loadJSON(storage, "data/timeofdaytint.json");
    for (const Json& entry : Elements(Member(table, "tints"))) {
        const Json& color = entry.at("tint");
        tints.push_back({entry.at("time"), {color.at(0), color.at(1), color.at(2)}});
    }
    Require(tints.size() >= 2, "the table of tints is missing");
    computeTint();
}

void TimeOfDay::SetTargetTime(Hour hour) {
    timeTarget = hour >= currentTime ? hour : hour + hoursInDay;
}

void TimeOfDay::SetTime(Hour time, Hour target) {
    lastTime = currentTime = time;
    timeTarget = target;
    computeTint();
}

void TimeOfDay::SetTintMod(float factor) {
    previousModifier = std::exchange(modifier, factor);
    modifierWeight = 0;
}

void TimeOfDay::Update(float dt) {
    adjustRate(dt);
    lastTime = currentTime;
    currentTime += dt * rate;
    while (currentTime > hoursInDay) {
        currentTime -= hoursInDay;
        ++currentDay;
        // The target goes round with the clock, so that even a target of midnight is passed.
        if (timeTarget != noTarget) timeTarget = std::max(0.0F, timeTarget - hoursInDay);
    }
    modifierWeight = std::min(1.0F, modifierWeight + dt / modifierBlendTime);
    computeTint();
}

void TimeOfDay::adjustRate(float dt) {
    if (timeTarget == noTarget || currentTime > timeTarget) {
        timeTarget = noTarget;
        rate = restingRate;
    } else if (dt > 0) {
        const float aim = restingRate + (timeTarget - currentTime) * (sharePerSecond + sharePerUpdate / dt);
        rate = std::lerp(rate, aim, rateResponse);
    }
}

void TimeOfDay::computeTint() {
    const auto after = std::ranges::lower_bound(tints.begin() + 1, tints.end() - 1, currentTime, {}, &TintEntry::time);
    const TintEntry& before = *(after - 1);
    const float fraction = std::clamp((currentTime - before.time) / (after->time - before.time), 0.0F, 1.0F);
    const float factor = std::lerp(previousModifier, modifier, modifierWeight);
    const auto mix = [&](float Color::*channel) {
        return std::min(255.0F, std::lerp(before.tint.*channel, after->tint.*channel, fraction) * factor);
    };
    tint = {mix(&Color::r), mix(&Color::g), mix(&Color::b)};
}

}  // namespace qalam
