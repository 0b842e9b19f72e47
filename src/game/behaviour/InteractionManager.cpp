/*
 * Turns what an entity touches and sees into reactions, and then runs its behaviours. `Run` first
 * gathers the matches in `triggered` and calls them only afterwards, contacts before eyes. Those
 * entries point into the reaction lists, so `Create` must have sorted the lists before the first
 * `Run`, and nothing may be added during one. The behaviours in `kept` are borrowed pointers,
 * which have to stay valid for as long as the manager is used.
 */
#include "game/behaviour/InteractionManager.h"

#include "game/Game.h"
#include "game/entities/Entity.h"

namespace qalam {

void InteractionManager::AddEye(const Eye& eye) {
    std::erase_if(eyes, [&](const Eye& other) { return other.name == eye.name; });
    // A replacement goes to the end of the list, so it does not keep the old eye's place.
    eyes.push_back(eye);
}

void InteractionManager::AddBehaviour(Behaviour& behaviour, Priority priority) {
    Keep(behaviour);
    behaviours.push_back({[&behaviour](Step step) { return behaviour.Run(step); }, priority});
}

void InteractionManager::Create() {
    // Smaller priorities come first, and the stable sort leaves equal ones in the order in which
    // they were added.
    std::ranges::stable_sort(eyeReactions, {}, &ReactionEntry::priority);
    std::ranges::stable_sort(contactReactions, {}, &ReactionEntry::priority);
    std::ranges::stable_sort(behaviours, {}, &BehaviourEntry::priority);
    triggered.reserve(eyeReactions.size() + contactReactions.size());
}

void InteractionManager::Run(Step step) {
    triggered.clear();
    ObserveCollisions();
    Observe();
    Act();
    Behave(step);
}

void InteractionManager::ObserveCollisions() {
    for (const Entity::Touch& touch : owner.collisions) {
        if (!touch.target) continue;
        trigger(contactReactions, contactFilter,
                {touch.began ? eyes::collisionBegan : eyes::collisionEnded, *touch.target, touch.position});
    }
}

void InteractionManager::Observe() {
    // Eyes are measured in body sizes and mirrored with the look direction: for a width of 100 and
    // a direction of -1, an x of 2 becomes -200.
    const Vec2 reach{owner.data.width * static_cast<float>(owner.lookDirection), owner.data.height};
    rays.resize(eyes.size());
    sightings.resize(eyes.size());
    const Vec2 centre = owner.Position();
    for (std::size_t i = 0; i < eyes.size(); ++i) {
        const Vec2 from = centre + eyes[i].start * reach;
        rays[i] = {from, from + eyes[i].vector * reach};
    }
    // The eyes look about the same place, so the world is searched once for all of them.
    owner.game.physics.RayCasts(rays, owner.body.get(), sightings);
    for (std::size_t i = 0; i < eyes.size(); ++i) {
        if (!sightings[i]) continue;
        Entity& seen = Entity::Of(*sightings[i]->body);
        if (!seen.destroy)
            trigger(eyeReactions, eyeFilter, {eyes[i].name, seen, sightings[i]->position, sightings[i]->normal});
    }
}

void InteractionManager::ReactionFilter::Add(const Name& className) {
    classBits |= ClassSet::BitOf(className);
    matchesAll = matchesAll || className.Empty();
}

// A reaction to a class the other has, or to its type, shares that name's bit with the filter.
bool InteractionManager::ReactionFilter::MayMatch(const Entity& other) const {
    // This can only rule an entity out, because different names may share a bit. `Is` in `trigger`
    // settles what passes.
    return matchesAll || other.classes.MayHaveAny(classBits) || (ClassSet::BitOf(other.type) & classBits) != 0;
}

void InteractionManager::trigger(const std::vector<ReactionEntry>& reactions, const ReactionFilter& filter,
                                 const Sighting& sighting) {
    if (!filter.MayMatch(sighting.other)) return;
    for (const ReactionEntry& reaction : reactions) {
        if (sighting.other.Is(reaction.className)) triggered.push_back({&reaction, sighting});
    }
}

void InteractionManager::Act() {
    for (const Triggered& entry : triggered) entry.reaction->notice(entry.sighting);
}

void InteractionManager::Behave(Step step) {
    for (const BehaviourEntry& behaviour : behaviours) {
        if (behaviour.act(step) == Flow::hold) return;
    }
}

void InteractionManager::ForgetFacts() {
    // `Run` does not call this, so the facts stay readable until its caller asks for them to be
    // reset.
    for (const auto& forget : forgetters) forget();
}

void InteractionManager::Persist(Archive& archive) {
    for (Behaviour* behaviour : kept) behaviour->Persist(archive);
}

void InteractionManager::Loaded() {
    for (Behaviour* behaviour : kept) behaviour->Loaded();
}

void InteractionManager::Destroy() {
    for (Behaviour* behaviour : kept) behaviour->Destroy();
}

}  // namespace qalam
