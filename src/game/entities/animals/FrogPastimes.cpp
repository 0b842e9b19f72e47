/*
 * Sightings and AI.haystack are offers: Run takes one up when the frog is free, drops the pastime
 * if it must, and otherwise carries on until its time is up. A haystack or hippo also points back
 * at its frog, which marks it as taken, so both links have to be set and cleared together.
 * StaySeated has to come after the frog's other movement, as it overrides position, rotation and
 * speed.
 */
#include "game/entities/animals/FrogPastimes.h"

#include "game/entities/animals/Hippo.h"
#include "game/entities/objects/Haystack.h"

namespace qalam {
namespace {

/// The length of the "hide" animation.
constexpr float hidingTime = 37.0F / 6;
constexpr int shortestTimeInTheOpen = 5;
constexpr int longestTimeInTheOpen = 15;
constexpr float drummingTime = 7;
/// As fast as beats can be told apart. Each holds a channel while it rings, so a faster roll would silence the world.
constexpr float beatInterval = 0.11F;
constexpr float drumReach = 200;
constexpr float ridingTime = 5;
constexpr int shortestTimeOnFoot = 7;
constexpr int longestTimeOnFoot = 16;
constexpr Vec2 hopOffDrum{0.4F, 0.3F};
constexpr Vec2 hopOffHippo{0.6F, 0.3F};
constexpr float blendTime = 0.2F;

}  // namespace

void FrogPastimes::AddReactions() {
    frog.interaction.AddReaction(
        classes::hippo, [this](const Sighting& sighting) { noticeHippo(sighting); }, 60);
    frog.interaction.AddReaction(
        classes::drum, [this](const Sighting& sighting) { noticeDrum(sighting); }, 62);
    frog.interaction.ForgetEachUpdate(seen);
}

void FrogPastimes::noticeHippo(const Sighting& sighting) {
    auto& mount = static_cast<Hippo&>(sighting.other);
    if (sighting.source == eyes::front && frog.Ground() && !mount.frog) seen.hippo = mount;
}

void FrogPastimes::noticeDrum(const Sighting& sighting) {
    const bool isNear = frog.DistanceInX(sighting.other.X()) < drumReach;
    if (sighting.source == eyes::front && frog.Ground() && isNear) seen.drum = sighting.other;
}

Flow FrogPastimes::Run(Step step) {
    // A new offer passes through mustLeave in the same update, so a frog that is carried or caged
    // gives it up at once. That check also has to precede the steps below, which use the
    // references without asking whether they are lost.
    if (!IsBusy()) takeUpOffer();
    if (mustLeave()) leave();
    if (haystack) return hide(step.dt);
    rest(step.dt);
    if (drum) return playDrum(step.dt);
    return hippo ? ride(step.dt) : Flow::next;
}

void FrogPastimes::rest(float dt) {
    AvailabilityTime.Tick(dt);
    if (canMountIn.Tick(dt)) availableToMount = true;
}

void FrogPastimes::takeUpOffer() {
    auto* offered = dynamic_cast<Haystack*>(frog.AI.haystack.Get());
    if (offered && !offered->frog && !AvailabilityTime) {
        haystack = *offered;
        haystack->frog = frog;
        hideTime = hidingTime;
    } else if (seen.drum) {
        drum = seen.drum;
        drumTime = drummingTime;
        // The drum has to be set first, because seat() works out the landing place from it.
        leap.Start(frog.Position(), seat());
    } else if (seen.hippo && availableToMount) {
        hippo = seen.hippo;
        hippo->frog = frog;
        availableToMount = false;
        mountTime = ridingTime;
        leap.Start(frog.Position(), seat());
    }
}

Flow FrogPastimes::hide(float dt) {
    frog.mood = moods::hide;
    // The time starts at 37/6, about 6.17, so steps of 0.1 end the hiding on the 62nd.
    if ((hideTime -= dt) > 0) return Flow::hold;
    leave();
    AvailabilityTime.Start(frog.random.Whole(shortestTimeInTheOpen, longestTimeInTheOpen));
    frog.mood = frog.normalMood;
    return Flow::next;
}

Flow FrogPastimes::playDrum(float dt) {
    if (leap && !leap.Advance(dt, seat())) return Flow::next;
    if ((drumTime -= dt) < 0) {
        // Leaving comes first: a frog that was still busy would be put back on the drum by
        // StaySeated and its jump stopped.
        leave();
        frog.actions->JumpNoGround(hopOffDrum);
        return Flow::next;
    }
    frog.mood = moods::walk;
    frog.sprite->BlendToAnimation("walk", blendTime);
    drum->sprite->BlendToAnimation("play", blendTime);
    if (!nextBeat || nextBeat.Tick(dt)) {
        drum->PlaySound("drum");
        nextBeat.Start(beatInterval);
    }
    return Flow::hold;
}

Flow FrogPastimes::ride(float dt) {
    if (leap && !leap.Advance(dt, seat())) return Flow::next;
    frog.mood = moods::idle;
    if (frog.lookDirection != hippo->lookDirection) frog.actions->TurnAround();
    // A picture turns only on the move, and a rider has no speed of its own.
    if (!frog.sprite->Flipping()) frog.SnapToLookDirection();
    if ((mountTime -= dt) > 0) return Flow::hold;
    leave();
    frog.actions->JumpNoGround(hopOffHippo);
    canMountIn.Start(frog.random.Whole(shortestTimeOnFoot, longestTimeOnFoot));
    return Flow::next;
}

void FrogPastimes::StaySeated() {
    // Run may not get its turn in an update, and things may have changed since it did, so the
    // check is repeated before the seat is used.
    if (mustLeave()) leave();
    if (!IsBusy()) return;
    frog.object->SetPosition(leap ? leap.Position() : seat());
    frog.object->SetRotation(hippo && !leap ? hippo->object->Rotation() : 0);
    frog.object->ToFront();
    frog.body->Stop();
}

Vec2 FrogPastimes::seat() const {
    if (haystack) return haystack->Position();
    // Y grows downwards, so half the height is taken off to reach the top: a drum at y 300 that is
    // 80 high gives 260. The hippo is used without a check, so one of the three must be set.
    return drum ? drum->Position() - Vec2{0, drum->data.height / 2} : hippo->Back();
}

bool FrogPastimes::mustLeave() const {
    // Sleep ends the drumming, but neither hiding nor riding.
    return haystack.Lost() || drum.Lost() || hippo.Lost() || frog.carrier || frog.persistent.IsCaged ||
           (drum && frog.isSleeping);
}

void FrogPastimes::leave() {
    // The back link is cleared only if it still names this frog, so that another frog's place is
    // not given away.
    if (haystack && haystack->frog.Is(frog)) haystack->frog.Reset();
    if (hippo && hippo->frog.Is(frog)) hippo->frog.Reset();
    if (drum) drum->sprite->BlendToAnimation("idle", blendTime);
    haystack.Reset();
    hippo.Reset();
    drum.Reset();
    leap.Stop();
    hideTime = drumTime = mountTime = 0;
}

void FrogPastimes::Persist(Archive& archive) {
    archive("haystack", haystack, classes::haystack);
    archive("hideTime", hideTime, 0, hidingTime);
    archive("AvailabilityTime", AvailabilityTime, longestTimeInTheOpen);
    archive("drum", drum, classes::drum);
    archive("drumTime", drumTime, 0, drummingTime);
    archive("hippo", hippo, classes::hippo);
    archive("mountTime", mountTime, 0, ridingTime);
    leap.Persist(archive);
}

void FrogPastimes::Loaded() {
    // Neither Persist here nor the hippo's own saves the back link, so it is rebuilt, or the hippo
    // would look free to other frogs.
    if (hippo) hippo->frog = frog;
    if (!haystack) return;
    haystack->frog = frog;
    leap.Stop();
    frog.sprite->PlayAnimationOnce("hide");
    frog.sprite->SetAnimationPhase(1);
}

}  // namespace qalam
