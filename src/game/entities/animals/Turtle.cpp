/*
 * Every reaction here ends in a mood or an animation, which the table in CreateInteractions links
 * together. ReactToWind only stores who is blowing, and rollInWind reads that reference each time
 * the behaviour runs.
 */
#include "game/behaviour/Shell.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Plods along, hides in its shell from predators, and rolls for as long as a wind blows.
class Turtle final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override {
        if (!WakeIfAsleep()) Perform("roll");
    }

    void ReactToWind(Entity* blowing) override { wind = blowing ? Ref<>(*blowing) : Ref<>(); }

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        archive("wind", wind, classes::wind);
    }

private:
    static constexpr Vec2 gust{0.17F, 0};

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking);
        interaction.AddReaction(reactions::SeeScary, 50);
        interaction.AddBehaviour(&Turtle::rollInWind, 60);
        interaction.AddBehaviour(shell, 70);
        SetMaxSpeed(25);
        moodAnimations[moods::HideInShell] = "sleep";
        moodAnimations[moods::rolling] = "roll";
    }

    void rollInWind() {
        // The mood is written on every run, so once the wind is gone the same line ends the roll
        // by setting it back to normal.
        mood = wind ? moods::rolling : moods::normal;
        if (wind) body->ApplyImpulse(Forward(gust));
    }

    Shell shell{*this, moods::HideInShell};
    Ref<> wind;
};

template struct Kind<Turtle>;

}  // namespace qalam
