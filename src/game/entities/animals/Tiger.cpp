#include "game/behaviour/Lingering.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Naps by trees and pillows, roars from the top of a hill, and likes cake and ball games.
class Tiger final : public Animal {
public:
    using Animal::Animal;

    bool SleepyTime(Hour hour) const override { return hour > 10 && hour < 18; }

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        archive("hill", hill, classes::hill);
        archive("roarTime", roarTime, -1, longestRoar);
    }

private:
    static constexpr float treeNapDelay = 1.2F;
    static constexpr float pillowNapDelay = 1.5F;
    static constexpr float longestRoar = 15;
    static constexpr float blendTime = 0.2F;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping, sets::Scary);
        reactions::AddNapAt(*this, classes::tree, treeNapDelay, 65);
        reactions::AddNapAt(*this, classes::sleepy, pillowNapDelay, 50);
        interaction.AddReaction(reactions::seeCake, 70);
        interaction.AddCollisionReaction(classes::hill, &Tiger::noticeHilltop, 50);
        interaction.AddCollisionReaction(reactions::pushBall, 50);
        interaction.ForgetEachUpdate(hilltop);
        interaction.AddBehaviour(behaviours::StopAndCower, 20);
        interaction.AddBehaviour(stopToMakeParty, 30);
        interaction.AddBehaviour(&Tiger::roar, 70);
        interaction.AddBehaviour(behaviours::PlayWithball, 90);
        SetMaxSpeed(70);
        moodAnimations[moods::scared] = "scared";
        moodAnimations[moods::roar] = "sleep";
    }

    // A step that lands behind its centre means that the slope has begun to fall.
    void noticeHilltop(const Sighting& seen) {
        const bool overTheTop = seen.source == eyes::collisionBegan && FacesAwayFrom(seen.position.x);
        if (overTheTop && !reserved.Is(seen.other)) hilltop = seen.other;
    }

    Flow roar(Step step) {
        if (hill.Lost()) stopRoaring();
        if (!hill) {
            if (hilltop) startRoaring();
            return Flow::next;
        }
        if ((roarTime -= step.dt) <= 0) stopRoaring();
        return Flow::hold;
    }

    void startRoaring() {
        actions->Freeze();
        reserved.Reset();
        hill = hilltop;
        roarTime = 2 * sprite->AnimationDuration();
        sprite->BlendToAnimation("idle", blendTime);
    }

    void stopRoaring() {
        reserved = std::exchange(hill, {});
        sprite->BlendToAnimation("walk", blendTime);
    }

    Ref<> hilltop;
    /// The hill that it roars on, and the one that it roared on last.
    Ref<> hill;
    Ref<> reserved;
    float roarTime = 0;
    StopToMakeParty stopToMakeParty{*this};
};

template struct Kind<Tiger>;

}  // namespace qalam
