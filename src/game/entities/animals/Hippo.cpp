/*
 * A river sighting or a click sets river, bathe turns it into a bath, and standStill brakes the
 * hippo until stopBump runs out. A meal uses the same stopBump, so both stop the animal in one
 * way. Rain comes earlier in the order and holds the turn, which pauses a bath without ending it.
 * The splashing loop outlives single updates, so Settle and Destroy both see to its end.
 */
#include "game/entities/animals/Hippo.h"

#include "game/Game.h"
#include "game/Particles.h"
#include "game/entities/animals/AnimalKind.h"
#include "libs/SoundPlayer.h"

namespace qalam {
namespace {

constexpr Eye riverEye{"river", {0, 0}, {-1, 1}};
constexpr float bathTime = 5;
constexpr float timeBetweenBaths = 10;
constexpr float splashInterval = 0.5F;
constexpr float outOfTheWater = 100;
constexpr Vec2 gulpingReach{120, 80};
constexpr Vec2 braking{0.9F, 1};
constexpr Vec2 stirAfterBath{0, 10};
constexpr float blendTime = 0.2F;

}  // namespace

void Hippo::CreateInteractions() {
    interaction.Add(sets::Animal, sets::Walking);
    interaction.AddEye(riverEye);
    interaction.AddReaction(classes::river, &Hippo::noticeRiver, 50);
    interaction.AddBehaviour(&Hippo::enjoyRain, Before(-10));
    interaction.AddBehaviour(&Hippo::bathe, 30);
    interaction.AddBehaviour(&Hippo::gulpFood, 49);
    interaction.AddBehaviour(&Hippo::standStill, 55);
    interaction.ForgetEachUpdate(river);
    minSpeed = 15;
    moodAnimations = {{moods::happy, "rain reaction"}, {moods::normal, "walk"}, {moods::sleeping, "sleep"}};
}

void Hippo::noticeRiver(const Sighting& seen) {
    if (seen.source == riverEye.name && !RiverReset) river = Water{seen.other.Y() - seen.other.data.height / 2, true};
}

Flow Hippo::enjoyRain(Step step) {
    mood = step.IsRaining() ? moods::happy : moods::normal;
    if (!step.IsRaining()) return Flow::next;
    isSleeping = false;
    return Flow::hold;
}

Flow Hippo::bathe(Step step) {
    // Ticking comes before startBath, so a new countdown is not shortened in the update that
    // starts it.
    RiverReset.Tick(step.dt);
    if (river) startBath(*river);
    if (chilling && std::abs(Y() - riverY) > outOfTheWater) endBath();
    if (!chilling) return Flow::next;

    // enjoyRain has just set the mood to normal, so the bath has to make it happy anew.
    mood = moods::happy;
    // The call is direct because a held turn keeps the registered standStill from running, and
    // stopBump would not fall.
    standStill(step);
    if (riverParticles) splash(step.dt);
    if (stopBump <= 0) endBath();
    return Flow::hold;
}

void Hippo::startBath(const Water& water) {
    // The countdown starts with the bath, so 10 less a full bath of 5 leaves about 5 in which the
    // hippo can walk out of the river.
    RiverReset.Start(timeBetweenBaths);
    stopBump = bathTime;
    splashTime = splashInterval;
    chilling = true;
    riverY = water.surface;
    riverParticles = water.splashes;
    oldAverage = averageDelta;
}

void Hippo::splash(float dt) {
    if (!splashChannel) splashChannel = game.context.soundPlayer.PlayLooped("splashing", this);
    if ((splashTime -= dt) > 0) return;
    AddParticles();
    splashTime = splashInterval;
}

void Hippo::endBath() {
    averageDelta = oldAverage + stirAfterBath;
    // A bath can end early, by a drift of more than 100 from the surface, and the rest of its
    // standing time must not linger.
    stopBump = 0;
    chilling = false;
    mood = normalMood;
}

void Hippo::gulpFood(Step step) {
    if (behaviours::SwallowLastFood(*this, gulpingReach)) {
        sprite->PlayAnimationOnce("eat");
        // Or the end of a bath or a shower would blend the gulp away.
        lastMood = mood;
        stopBump = sprite->AnimationDuration();
        eatingTimer.Start(stopBump);
    }
    if (eatingTimer.Tick(step.dt)) sprite->BlendToAnimation("walk", blendTime);
}

Flow Hippo::standStill(Step step) {
    if (stopBump <= 0) return Flow::next;
    // Only the sideways speed is braked: ten updates leave about 35 percent of it, while falling
    // goes on untouched.
    actions->MultiplySpeed(braking);
    stopBump = std::max(0.0F, stopBump - step.dt);
    return Flow::hold;
}

// Rain or a nap may interrupt a bath at any moment.
void Hippo::Settle(Step step) {
    Animal::Settle(step);
    if (!chilling || !riverParticles || isSleeping || step.IsRaining()) stopSplashingSound();
}

void Hippo::stopSplashingSound() {
    // The exchange empties the member first, so a repeated call finds no channel and does nothing.
    if (const auto channel = std::exchange(splashChannel, {})) game.context.soundPlayer.Stop(*channel);
}

void Hippo::AddParticles() {
    for (int drops = random.Int(7, 15); drops > 0; --drops) {
        // The side gives its sign to the offset, the sideways speed and the spin, so drops fly
        // outwards from the middle.
        const float side = random.Int(1, 100) < 50 ? -1 : 1;
        const float offset = side * random.Whole(0, 80);
        const float strength = random.Whole(30, 100) / 100;
        const Particles::Motion motion{.position = {X() + offset, riverY},
                                       .size = {10, 20},
                                       .speed = Vec2{side * 60, -300} * strength,
                                       .gravity = 10,
                                       .rotation = 180 + side * Degrees(std::acos(strength)),
                                       .rotationSpeed = side * (0.2F + strength) * 7};
        game.GetParticles().AddStaticParticle("water-drop", *group, motion, random.Whole(50, 80) / 5, true);
    }
}

void Hippo::Persist(Archive& archive) {
    constexpr float fastest = 10000;
    Animal::Persist(archive);
    archive("RiverReset", RiverReset, timeBetweenBaths);
    archive("stopBump", stopBump, 0, bathTime);
    archive("splashTime", splashTime, 0, splashInterval);
    archive("chilling", chilling);
    archive("riverY", riverY);
    archive("oldAvgX", oldAverage.x, 0, fastest);
    archive("oldAvgY", oldAverage.y, 0, fastest);
    archive("lastFood", lastFood, classes::food);
    archive("eatingTimer", eatingTimer, bathTime);
}

void Hippo::Loaded() {
    Animal::Loaded();
    if (chilling) AddParticles();
}

void Hippo::Destroy(bool instant) {
    stopSplashingSound();
    Animal::Destroy(instant);
}

template struct Kind<Hippo>;

}  // namespace qalam
