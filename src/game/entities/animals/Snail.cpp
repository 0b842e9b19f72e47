/*
 * Switches between creeping, hiding and rolling. Sightings and taps collect in noticed, which is
 * registered to be forgotten each update; hide and rollNowAndThen turn them into timers that
 * outlast it. The two keep apart: a rolling snail takes no notice of predators, and one in its
 * shell does not start a roll. While it rolls, bowlOver throws animals in front of it.
 */
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Hides from predators. Now and then, or when it is tapped, it rolls and bowls over whoever is in its way.
class Snail final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override { noticed.clicked = !WakeIfAsleep(); }

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        archive("timeSinceStartScary", timeSinceStartScary, cautionTime);
        // The lower bound can be 0, because startRolling draws a new pause in the same call in
        // which the old one runs out.
        archive("timeToRoll", timeToRoll, 0, longestPause);
        archive("IsRolling", IsRolling);
        archive("rollingTimer", rollingTimer, longestRoll);
        archive("rollingTime", rollingTime, 0, longestRoll);
    }

private:
    static constexpr float dangerDistance = 50;
    static constexpr float cautionTime = 1;
    static constexpr float bowlingDistance = 100;
    static constexpr int shortestPause = 5;
    static constexpr int longestPause = 35;
    static constexpr float longestRoll = 5;
    static constexpr float runOutTime = 0.2F;
    /// The share of a step's push that it gets in every update of a roll.
    static constexpr float rollingEffort = 0.7F;
    static constexpr Vec2 abruptStop{0.1F, 1};

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking);
        interaction.AddEye(eyes::FrontTopBotEye());
        interaction.AddReaction(classes::animal, &Snail::bowlOver, 40);
        interaction.AddReaction(classes::scary, &Snail::noticePredator, 65);
        interaction.ForgetEachUpdate(noticed);
        interaction.AddBehaviour(&Snail::hide, -5);
        interaction.AddBehaviour(&Snail::rollNowAndThen, Before(40));
        moodAnimations[moods::climbing] = "sleep";
        moodAnimations[moods::HideInShell] = "hidden";
        moodAnimations[moods::roll] = "rolling";
    }

    void noticePredator(const Sighting& seen) {
        const bool level = seen.source == eyes::front || seen.source == eyes::back;
        // With several sightings in one update, |= keeps a near predator from being erased by a
        // distant one that comes after it.
        noticed.seeScary |= level && !IsRolling && DistanceInX(seen.position.x) < dangerDistance;
    }

    void bowlOver(const Sighting& seen) {
        constexpr float lift = 20;
        constexpr Vec2 blow{0, -50};
        constexpr float headOverHeels = 359;
        Animal& other = *Animal::From(seen.other);
        const bool inTheWay = seen.source == eyes::front && DistanceInX(seen.position.x) < bowlingDistance;
        // An animal that is off the ground is passed over, so the blow is not repeated while it
        // flies.
        if (!IsRolling || !inTheWay || !other.Ground()) return;
        other.LeaveGround();
        other.object->SetY(other.Y() - lift);
        actions->Throw(other, blow);
        other.targetRotation = headOverHeels;
    }

    Flow hide(Step step) {
        timeSinceStartScary.Tick(step.dt);
        // Started after the tick, the countdown is full again in each update with a predator near,
        // and the snail stays hidden for one second after the last sighting.
        if (noticed.seeScary) timeSinceStartScary.Start(cautionTime);
        if (!timeSinceStartScary) {
            EndMood(moods::HideInShell);
            return Flow::next;
        }
        mood = moods::HideInShell;
        actions->Brake();
        return Flow::hold;
    }

    void rollNowAndThen(Step step) {
        if (IsRolling) {
            keepRolling(step.dt);
        } else if (mayRoll() && ((timeToRoll -= step.dt) <= 0 || noticed.clicked)) {
            startRolling();
        }
    }

    // This also gates the countdown in rollNowAndThen: asleep or hidden, the snail keeps what is
    // left of its pause, and a tap does not start a roll.
    bool mayRoll() const { return mood != moods::sleeping && mood != moods::HideInShell; }

    void startRolling() {
        timeToRoll = random.Whole(shortestPause, longestPause);
        IsRolling = true;
        rollingTime = 0;
        mood = moods::roll;
        // An animation of 1 second gives a roll of 1.2. One longer than 4.8 would take the timer
        // past longestRoll, the bound it is saved with.
        rollingTimer.Start(sprite->AnimationDuration() + runOutTime);
    }

    void keepRolling(float dt) {
        if (!rollingTimer) return stopRolling();
        rollingTimer.Tick(dt);
        rollingTime += dt;
        // Without a power in the data the push is zero. With power 10 and mass 2 it is 0.7 * 10 *
        // 2 = 14.
        body->ApplyImpulse(Forward({rollingEffort * data.power.value_or(0) * mass, 0}));
    }

    void stopRolling() {
        IsRolling = false;
        mood = moods::normal;
        actions->MultiplySpeed(abruptStop);
    }

    struct {
        bool seeScary = false;
        bool clicked = false;
    } noticed;
    Countdown timeSinceStartScary;
    float timeToRoll = random.Whole(shortestPause, longestPause);
    bool IsRolling = false;
    Countdown rollingTimer;
    /// Seconds rolled so far.
    float rollingTime = 0;
};

template struct Kind<Snail>;

}  // namespace qalam
