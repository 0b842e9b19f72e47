/*
 * A tree close in front of the giraffe becomes seeTree for one update, and browse freezes the
 * animal while that keeps happening, up to the length of a meal. The finished tree then becomes
 * lastTree, which noticeTree ignores, so the giraffe walks on. Another finished tree takes that
 * place and makes the first one tempting again.
 */
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Browses on each tree that it comes to, shakes off bugs and loves to dance.
class Giraffe final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override { behaviours::DanceForAWhile(*this); }

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        // The last step can overshoot the meal, as in 4.9 + 0.2 = 5.1, hence the margin of one.
        archive("timeSinceLastStop", timeSinceLastStop, 0, mealTime + 1);
        archive("lastTree", lastTree, classes::tree);
    }

private:
    static constexpr float mealTime = 5;
    static constexpr float browsingDistance = 20;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Peaceful);
        interaction.AddReaction(classes::tree, &Giraffe::noticeTree, 65);
        interaction.ForgetEachUpdate(seeTree);
        interaction.AddBehaviour(behaviours::ShakeOffBugs, Before(20));
        interaction.AddBehaviour(&Giraffe::browse, 60);
        interaction.AddBehaviour(behaviours::ListenToMusic, 80);
        moodAnimations[moods::StopToEat] = "idle";
        moodAnimations[moods::scared] = "headshake";
    }

    void noticeTree(const Sighting& seen) {
        const bool underIt = seen.source == eyes::front && DistanceInX(seen.other.X()) < browsingDistance;
        if (underIt && !lastTree.Is(seen.other)) seeTree = seen.other;
    }

    Flow browse(Step step) {
        if (seeTree && timeSinceLastStop < mealTime) {
            mood = moods::StopToEat;
            // This counts up during the stop itself: steps of 0.5 hold the giraffe ten times, and
            // at 5 it moves on.
            timeSinceLastStop += step.dt;
            actions->Freeze();
            return Flow::hold;
        }
        EndMood(moods::StopToEat);
        if (seeTree) lastTree = seeTree;
        timeSinceLastStop = 0;
        return Flow::next;
    }

    Ref<> seeTree;
    Ref<> lastTree;
    float timeSinceLastStop = 0;
};

template struct Kind<Giraffe>;

}  // namespace qalam
