/*
 * Gives the stork a single spell of peering, beside its ready-made behaviours for bugs, cake and
 * balls. noticeSmallAnimal notes a sighting through underfootEye, and lookDown then starts a
 * countdown that no longer depends on the animal being there.
 */
#include "game/behaviour/Lingering.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Peers down at the first small animal that it steps over, shakes off bugs, and likes cake and ball games.
class Stork final : public Animal {
public:
    using Animal::Animal;

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        archive("standBump", standBump, 0, peeringUpdates);
    }

private:
    static constexpr Eye underfootEye{"frontDownEye", {0, 0}, {0.25F, 0.5F}};
    static constexpr int peeringUpdates = 120;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Peaceful);
        interaction.AddEye(eyes::BackEye(2));
        interaction.AddEye(underfootEye);
        interaction.AddReaction(classes::smallanimal, &Stork::noticeSmallAnimal, 65);
        interaction.AddReaction(reactions::seeCake, 70);
        interaction.AddCollisionReaction(reactions::pushBall, 50);
        interaction.ForgetEachUpdate(watchAnimals);
        interaction.AddBehaviour(behaviours::ShakeOffBugs, 20);
        interaction.AddBehaviour(stopToMakeParty, 30);
        interaction.AddBehaviour(&Stork::lookDown, 70);
        interaction.AddBehaviour(behaviours::PlayWithball, Before(90));
        minSpeed = 15;
        moodAnimations[moods::scared] = "headshake";
        moodAnimations[moods::lookDown] = "look-down";
    }

    // A sighting through another eye must not clear one made underfoot in the same update, hence
    // |=.
    void noticeSmallAnimal(const Sighting& seen) { watchAnimals |= seen.source == underfootEye.name; }

    Flow lookDown() {
        // Empty means not yet used, and 0 means used up. A spent counter still holds a value, so
        // it is not refilled, and the two states have to stay distinct.
        if (watchAnimals && !standBump) standBump = peeringUpdates;
        if (standBump.value_or(0) == 0) {
            // Outside the peering spell, each call overwrites whatever mood was set before it.
            mood = moods::normal;
            return Flow::next;
        }
        mood = moods::lookDown;
        // The check above has ruled out both empty and 0. This counts updates, not seconds: at 60
        // updates a second, 120 last for 2 seconds.
        --*standBump;
        return Flow::hold;
    }

    bool watchAnimals = false;
    /// Updates of peering left. It is given once in the stork's life.
    std::optional<int> standBump;
    StopToMakeParty stopToMakeParty{*this};
};

template struct Kind<Stork>;

}  // namespace qalam
