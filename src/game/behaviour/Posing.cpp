/*
 * Turns a request into a pose as long as the stand animation and holds back later behaviours
 * meanwhile. Requests come from `Request` or from an oncoming animal, and `Run` ignores one for
 * the onlooker it posed for last.
 */
#include "game/behaviour/Posing.h"

#include "game/entities/Animal.h"

namespace qalam {

void Posing::Request(Entity* onlooker) {
    request = onlooker ? Ref<>(*onlooker) : Ref<>();
}

void Posing::AddAudienceReaction(Priority priority) {
    const auto notice = [this](const Sighting& seen) {
        const bool approaches = seen.source == eyes::front && seen.other.lookDirection != animal.lookDirection;
        if (approaches && !lastAnimal.Is(seen.other)) Request(&seen.other);
    };
    animal.interaction.AddReaction(classes::poseAnimal, notice, priority);
    animal.interaction.ForgetEachUpdate(request);
}

// A stump is spotted in mid-jump, and the pose belongs on top of it.
void Posing::putOffUntilLanded() {
    // `AddAudienceReaction` has `request` cleared after every update, so a wish made in mid-air
    // survives only in `putOff`.
    if (request) putOff = std::exchange(request, {});
    if (animal.Ground() || animal.carrier) request = std::exchange(putOff, {});
}

Flow Posing::Run(Step step) {
    putOffUntilLanded();
    // A request without an onlooker holds an empty reference and never counts as a repeat.
    const bool repeats = request && *request && lastAnimal.Is(**request);
    if (request && !repeats && !standBump && animal.mood == moods::normal) {
        lastAnimal = *request;
        standBump.Start(animal.sprite->AnimationDuration());
        animal.mood = moods::stand;
    }
    standBump.Tick(step.dt);
    if (!standBump) animal.EndMood(moods::stand);
    return standBump ? Flow::hold : Flow::next;
}

void Posing::Persist(Archive& archive) {
    constexpr float longestPose = 10;
    archive("lastAnimal", lastAnimal, classes::any);
    archive("standBump", standBump, longestPose);
}

}  // namespace qalam
