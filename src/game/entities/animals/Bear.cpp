/*
 * Lets a bear wind up and then jump, either at a beehive it sees or when it is tapped. Both ways
 * start the same countdown, and a behaviour of its own watches that countdown and makes the jump
 * when it is due. The countdown is saved, so a jump that is under way survives a load, while the
 * beehive has to be seen anew.
 */
#include "game/behaviour/Lingering.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Jumps for beehives, plays ball and stops to smell the flowers. For all its size, it is easily scared.
class Bear final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override {
        behaviours::RouseForTrick(*this);
        jumpTimer.Start(crouchTime);
        Perform("jump");
    }

    void Persist(Archive& archive) override {
        constexpr float longestWindUp = 5;
        Animal::Persist(archive);
        archive("jumpTimer", jumpTimer, longestWindUp);
    }

private:
    static constexpr float crouchTime = 0.1F;
    static constexpr Vec2 straightUp{0, 3};

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Scary);
        interaction.AddReaction(classes::beehive, &Bear::noticeBeehive, 63);
        interaction.AddReaction(reactions::smellsgood, 65);
        interaction.AddCollisionReaction(reactions::pushBall, 50);
        interaction.AddBehaviour(behaviours::CowerWhileFrightened, Before(20));
        interaction.AddBehaviour(&Bear::rearAtBeehive, 70);
        interaction.AddBehaviour(&Bear::jumpWhenDue, 70);
        interaction.AddBehaviour(behaviours::PlayWithball, 90);
        interaction.AddBehaviour(stopToSmell, 90);
        // The bear rears only at a hive noticed since the last update, not at one it remembers.
        interaction.ForgetEachUpdate(Beehive);
        SetMaxSpeed(70);
        moodAnimations[moods::jump] = "jump";
        moodAnimations[moods::climbing] = "climb";
        moodAnimations[moods::scared] = "scared";
    }

    void noticeBeehive(const Sighting& seen) { Beehive = seen.other; }

    Flow rearAtBeehive() {
        // A running countdown blocks a new one; otherwise a hive that stays in view would restart
        // the wind-up again and again, and the jump would never come.
        if (!Beehive || !Ground() || jumpTimer) return Flow::next;
        mood = moods::jump;
        // The jump falls in the middle of the animation: one of 2 seconds gives a wind-up of 1.
        jumpTimer.Start(sprite->AnimationDuration() / 2);
        return Flow::hold;
    }

    void jumpWhenDue(Step step) { behaviours::JumpWhenDue(*this, jumpTimer, step.dt, straightUp); }

    StopToSmell stopToSmell{*this};
    Countdown jumpTimer;
    Ref<> Beehive;
};

template struct Kind<Bear>;

}  // namespace qalam
