/*
 * Steers between lavender bushes and random targets. A noticed bush becomes the fly target and is
 * remembered in lastAttracted; on arrival that memory decides between hovering and roaming on. A
 * countdown ends the visit, and the weather sets how long it may fly or perch.
 */
#include "game/behaviour/Expire.h"
#include "game/entities/flyers/FlyerKind.h"

namespace qalam {

/// Darts about and hovers at lavender. It never tires, but sits out fog, rain and storms.
class Hummingbird final : public Bird {
public:
    using Bird::Bird;

    bool SleepyTime(Hour /*hour*/) const override { return false; }
    bool InPerch() const override { return Ground() || LastPerchContains(Position() + Vec2{0, Radius() / 4}); }

    void Persist(Archive& archive) override {
        Bird::Persist(archive);
        archive("hoverTimeMax", hoverTimeMax, shortestHover, longestHover);
        archive("hoverTimer", hoverTimer, longestHover);
        archive("lastAttracted", lastAttracted, classes::lavenders);
    }

private:
    static constexpr int shortestHover = 4;
    static constexpr int longestHover = 6;
    static constexpr float wingSpeed = 3;
    static constexpr float endless = 99999;

    // Bird::CreateInteractions is not called, so the perching and flying behaviours have to be
    // added here by name.
    void CreateInteractions() override {
        flight.flyPower = 70;
        SetMaxSpeed(70);
        interaction.AddEye(eyes::BackDownBirdEye(15));
        interaction.AddEye(eyes::FrontDownBirdEye(15));
        interaction.AddReaction(flyer::SeePerch, 25);
        interaction.AddReaction(classes::lavenders, &Hummingbird::noticeFlower, 50);
        // A sighting counts for one update only; lastAttracted carries the visit on from there.
        interaction.ForgetEachUpdate(attracted);
        interaction.AddBehaviour(flyer::HandleFlying, 1);
        interaction.AddBehaviour(&Hummingbird::visitFlower, 20);
        interaction.AddBehaviour(&Hummingbird::hover, 20);
        interaction.AddBehaviour(expire, 20);
        interaction.AddBehaviour(&Hummingbird::mindWeather, 35);
        interaction.AddBehaviour(flyer::FindTarget, 40);
        interaction.AddBehaviour(flyer::Perch, 50);
        interaction.AddBehaviour(flyer::Fly, 120);
        moodAnimations = {{moods::flying, "flight"},
                          {moods::hover, "hover"},
                          {moods::perched, "land"},
                          {moods::perching, "flight"},
                          {moods::sleeping, "land"}};
    }

    void noticeFlower(const Sighting& seen) {
        // The bush being visited is passed over until hover resets lastAttracted, so it does not
        // set the target anew in each update.
        if (!lastAttracted.Is(seen.other)) attracted = seen.other;
    }

    void visitFlower() {
        if (!attracted) return EndMood(moods::hover);
        lastAttracted = attracted;
        // The blossoms are at the top; at the middle of the bush it would stand on the ground.
        flyTarget = attracted->Position() - Vec2{0, attracted->data.height / 2};
    }

    // It does not flap while it hovers, so it sinks from the flower and flies back up to it, over and over.
    void hover(Step step) {
        // Perching, perched and sleeping moods are left as they are.
        if (mood.Empty() || mood == moods::normal) mood = moods::flying;
        if (mood != moods::perching && mood != moods::perched) {
            if (!flyTarget) {
                // With no target it takes its own position as one, so that the arrival check below
                // has something to test.
                flyTarget = Position();
                sprite->SetSpeed(wingSpeed);
            }
            if (ReachedTarget()) arrive();
        }
        // The countdown runs on whatever the mood. When it ends, the bird roams off, and the same
        // bush may attract it again.
        if (!hoverTimer.Tick(step.dt)) return;
        flyTarget = RoamingTarget();
        lastAttracted.Reset();
        hoverTimeMax = random.Whole(shortestHover, longestHover);
    }

    void arrive() {
        if (lastAttracted) {
            mood = moods::hover;
            // Started only when it is not running, so coming back up after sinking does not
            // prolong the visit: with hoverTimeMax at 5 it leaves 5 seconds after the first
            // arrival.
            if (!hoverTimer) hoverTimer.Start(hoverTimeMax);
        } else {
            mood = moods::flying;
            flyTarget = RoamingTarget();
        }
    }

    void mindWeather(Step step) {
        const bool foul = step.weather == weathers::fog || step.IsRaining();
        // The two limits swap: foul weather gives 0 for flying and 99999 for perching, fair
        // weather the reverse. They are set in each update, so they need no saving.
        maxFlyTime = foul ? 0 : endless;
        maxPerchTime = foul ? endless : 0;
    }

    qalam::Expire expire{*this};
    Ref<> attracted;
    Ref<> lastAttracted;
    Countdown hoverTimer;
    float hoverTimeMax = random.Whole(shortestHover, longestHover);
};

template struct Kind<Hummingbird>;

}  // namespace qalam
