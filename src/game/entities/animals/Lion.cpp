/*
 * Picks a mood by the hour and then acts on it. After 23 and before 4 followDailyRound sets the
 * mood to hunting. For the rest of the day roam and rest take turns, each counting down its own
 * timer and drawing the other's when it runs out. keepStill reads the resulting mood and brakes a
 * lion that is resting or alert.
 */
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Rests and roams in turns by day, sleeps through the early afternoon and hunts all night.
class Lion final : public Animal {
public:
    using Animal::Animal;

    bool SleepyTime(Hour hour) const override { return hour > 12 && hour < 16; }

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        // A timer that runs out stays a fraction of a step below zero until it is drawn again,
        // hence the lower bound of -1.
        archive("restTime", restTime, -1, longestRest);
        archive("wanderTime", wanderTime, -1, longestRest);
    }

private:
    static constexpr float shortestSpell = 2;
    static constexpr float longestRest = 16;
    static constexpr int restingPace = 40;

    // 200 / 15 is below 14, so the longest rest stays under the 16 of longestRest. The longest
    // wander is 2 + 5 = 7, well within the same bound.
    float drawRestTime() { return shortestSpell + random.Whole(1, 200) / 15; }
    float drawWanderTime() { return shortestSpell + random.Whole(1, 100) / 20; }

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping, sets::Scary);
        interaction.AddEye(eyes::FrontEye(2));
        interaction.AddBehaviour(&Lion::followDailyRound, 30);
        interaction.AddBehaviour(&Lion::keepStill, 70);
        SetMaxSpeed(100);
        mood = normalMood = moods::resting;
        scaredMood = moods::hunting;
        moodAnimations = {{moods::hunting, "walk"},
                          {moods::sleeping, "sleep"},
                          {moods::resting, "sit"},
                          {moods::alert, "idle2"},
                          {moods::scared, "walk"}};
    }

    void followDailyRound(Step step) {
        // Neither timer runs at night. If the mood is still hunting at 4, the lion goes into roam
        // with whatever was left of wanderTime.
        if (step.hour > 23 || step.hour < 4) {
            actions->maxSpeed = actions->defaultMaxSpeed;
            mood = moods::hunting;
            return;
        }
        // At rest it keeps to a stroll; roaming gives it back its full pace.
        actions->maxSpeed = random.Whole(restingPace - 10, restingPace + 11);
        if (mood == moods::hunting || mood == moods::alert) {
            roam(step.dt);
        } else {
            rest(step.dt);
        }
    }

    void roam(float dt) {
        actions->maxSpeed = actions->defaultMaxSpeed;
        // Alert lasts for as long as AI.tasty is set, and wanderTime runs on meanwhile.
        mood = AI.tasty ? moods::alert : moods::hunting;
        if ((wanderTime -= dt) >= 0) return;
        mood = moods::resting;
        restTime = drawRestTime();
    }

    void rest(float dt) {
        if ((restTime -= dt) >= 0) return;
        mood = moods::hunting;
        wanderTime = drawWanderTime();
    }

    Flow keepStill() {
        if (!Ground() || (mood != moods::resting && mood != moods::alert)) return Flow::next;
        actions->Brake();
        return Flow::hold;
    }

    // Zero ends the first rest at once: by day a newly made lion is resting, the first step takes
    // the timer below zero, and it starts to roam.
    float restTime = 0;
    float wanderTime = 0;
};

template struct Kind<Lion>;

}  // namespace qalam
