/*
 * Answers a scare or a tap with one spray at a time. defendItself calls spray unless the attack
 * animation is showing, and blends back to walking once it has ended, so the animation's name is
 * the state that holds off the next spray. Cloud is kept between updates and saved, so that a new
 * spray can remove the old cloud.
 */
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Turns its back on whatever scares it, sprays a stinky cloud and runs.
class Skunk final : public Animal {
public:
    using Animal::Animal;

    bool SleepyTime(Hour hour) const override { return hour > 12 && hour < 16; }
    void Clicked() override { clicked = !WakeIfAsleep(); }

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        archive("Cloud", Cloud, classes::stinkycloud);
    }

private:
    static constexpr Name attack = "attack";
    static constexpr Vec2 tail{-20, 0};
    static constexpr float fleeingSprint = 2;
    static constexpr float blendTime = 0.3F;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping);
        interaction.AddReaction(reactions::SeeScary, 40);
        interaction.AddReaction(reactions::seeTV, 65);
        interaction.ForgetEachUpdate(clicked);
        interaction.AddBehaviour(&Skunk::defendItself, 70);
        interaction.AddBehaviour(behaviours::watchTV, 100);
        moodAnimations[moods::scared] = "walk";
    }

    void defendItself() {
        if ((AI.scary || clicked) && sprite->AnimationName() != attack) spray();
        if (sprite->HasEnded(attack)) sprite->BlendToAnimation("walk", blendTime);
    }

    void spray() {
        // The turn has to come first, because Forward(tail) below depends on the way the skunk
        // faces: the cloud belongs 20 behind it, towards the scarer. When another eye saw the
        // danger, it keeps its direction.
        if (AI.scaredEye == eyes::front) actions->ForceTurnAround();
        sprite->PlayAnimationOnce(attack);
        actions->Sprint(fleeingSprint);
        if (Cloud) Cloud->destroy = true;
        Cloud = Produce(classes::stinkycloud, Position() + Forward(tail));
    }

    bool clicked = false;
    /// It has one cloud at a time.
    Ref<> Cloud;
};

template struct Kind<Skunk>;

}  // namespace qalam
