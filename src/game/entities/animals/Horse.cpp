/*
 * noticeAppleTree offers a tree through appletree, shakeTree copies it to tree and plays the
 * headshake, and dropApple brings down what is nearly ripe. The copy stays set through the pause
 * that follows, which bars a new shake until nullifyTime has run out. Posing is a separate path:
 * clicks, stumps and onlookers ask for it, and poseAndNeigh runs it just before the tree shaking.
 */
#include "game/behaviour/Posing.h"
#include "game/entities/animals/AnimalKind.h"
#include "game/entities/objects/AppleTree.h"

namespace qalam {

/// Shakes apples down, rears up with a neigh at stumps and onlookers, and sits down to watch television.
class Horse final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override {
        if (!WakeIfAsleep()) posing.Request();
    }

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        archive("tree", tree, classes::appletree);
        archive("nullifyTime", nullifyTime, pauseBetweenShakes);
    }

private:
    static constexpr float shakingDistance = 100;
    static constexpr float blendTime = 0.25F;
    static constexpr float pauseBetweenShakes = 5;
    /// An apple that is due within this many seconds can be shaken down.
    static constexpr float nearlyRipe = 4;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping, sets::Peaceful);
        for (const Eye& eye : {eyes::FrontTopBotEye(), eyes::BackEye(2), eyes::FrontCenterEye(0.5F, 0.5F)})
            interaction.AddEye(eye);
        interaction.AddReaction(classes::appletree, &Horse::noticeAppleTree, 60);
        interaction.AddReaction(reactions::turnToTV, 70);
        posing.AddAudienceReaction(75);
        interaction.AddReaction(classes::stump, &Horse::noticeStump, 80);
        interaction.ForgetEachUpdate(appletree);
        interaction.AddBehaviour(&Horse::poseAndNeigh, 59);
        interaction.Keep(posing);
        interaction.AddBehaviour(&Horse::shakeTree, 60);
        interaction.AddBehaviour(behaviours::SitToWatchTV, 80);
        moodAnimations = {{moods::normal, "walk"}, {moods::scared, "walk"}, {moods::sleeping, "sleep"},
                          {moods::idle, "Idle1"},  {moods::stand, "pose"},  {moods::sit, "sit"}};
    }

    void noticeStump(const Sighting& seen) {
        if (seen.source == eyes::frontcenter) posing.Request(&seen.other);
    }

    void noticeAppleTree(const Sighting& seen) {
        const bool inReach = seen.source == eyes::front && DistanceInX(seen.other.X()) < shakingDistance;
        // A failed cast to a reference throws, so classes::appletree must belong to AppleTree
        // entities alone.
        if (inReach) appletree = dynamic_cast<AppleTree&>(seen.other);
    }

    Flow poseAndNeigh(Step step) {
        // The mood is compared before and after the run, so the neigh sounds once, as the pose
        // begins, and not throughout it.
        const bool wasPosing = mood == moods::stand;
        const Flow flow = posing.Run(step);
        if (!wasPosing && mood == moods::stand) PlaySound("horse");
        return flow;
    }

    Flow shakeTree(Step step) {
        if (appletree && mood == moods::normal && !tree.IsSet()) {
            tree = appletree;
            sprite->PlayAnimationOnce("headshake");
        }
        if (sprite->HasEnded("headshake")) {
            dropApple();
            sprite->BlendToAnimation("walk", blendTime);
        } else if (sprite->AnimationName() == "headshake") {
            // Holding here keeps the pause from starting while the head still shakes.
            return Flow::hold;
        }
        // A shake that was cut short counts too, or the horse would never shake a tree again.
        if (tree.IsSet() && !nullifyTime) nullifyTime.Start(pauseBetweenShakes);
        // Until the 5 seconds are over no tree can be shaken, not even another one; the reset then
        // lets shaking begin again.
        if (nullifyTime.Tick(step.dt)) tree.Reset();
        return Flow::next;
    }

    void dropApple() {
        // An apple due in 4 falls, one due in 4.5 stays, and a tree that has gone meanwhile gives
        // nothing.
        if (!tree || tree->appleTime > nearlyRipe) return;
        Produce("apple", tree->DrawFruitPosition());
        // A fresh wait keeps the same apple from falling twice.
        tree->appleTime = tree->DrawWait();
    }

    Posing posing{*this};
    Ref<AppleTree> appletree;
    /// The tree that it shakes, until `nullifyTime` is over.
    Ref<AppleTree> tree;
    Countdown nullifyTime;
};

template struct Kind<Horse>;

}  // namespace qalam
