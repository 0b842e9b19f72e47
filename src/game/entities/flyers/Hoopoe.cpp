#include "game/behaviour/Grip.h"
#include "game/entities/flyers/FlyerKind.h"

namespace qalam {

/// Goes on foot. It flies only to escape, or to take a gem to the cave at the far end of the mountain.
class Hoopoe final : public Bird {
public:
    explicit Hoopoe(const Birth& birth) : Bird(birth) { SetFlyer(false); }

    /// It finishes a flight before it goes to sleep.
    bool SleepyTime(Hour hour) const override { return !persistent.isFlyer && Bird::SleepyTime(hour); }
    void Clicked() override { AI.scaredEye = finger; }

    /// It takes fright as a walker does, without a bird's dash for a new target.
    void Frighten(Entity* source) override {
        Animal::Frighten(source);  // NOLINT(bugprone-parent-virtual-call)
        mood = normalMood;
        DropGem();
    }

    void Persist(Archive& archive) override {
        Bird::Persist(archive);
        archive("gem", gem, classes::gem);
        archive("carryBlockTimer", carryBlockTimer, longestPause);
        archive("reachedAbovecave", reachedAbovecave);
        archive("scared", scared);
        archive("scaredTime", scaredTime, longestEscape);
    }

    void Loaded() override {
        Bird::Loaded();
        if (!gem) claws.Release();
        // Only a damaged save can have it on foot with a gem, or in the air for no reason.
        if (gem && !persistent.isFlyer) takeOff();
        if (!gem && persistent.isFlyer != scared) land();
    }

private:
    /// Stands for the eye that saw the danger, after a tap.
    static constexpr Name finger = "tap";
    static constexpr Vec2 cave{15600, 650};
    static constexpr Vec2 abovecave{15600, 200};
    static constexpr float hoardRadius = 200;
    static constexpr float longestEscape = 5;
    /// How far below its centre it carries a gem, in radii.
    static constexpr float clawsDrop = 0.8F;
    static constexpr int shortestPause = 5;
    static constexpr int longestPause = 9;

    void CreateInteractions() override {
        Bird::CreateInteractions();
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping);
        interaction.AddReaction(classes::gem, &Hoopoe::noticeGem, 60);
        interaction.AddBehaviour(&Hoopoe::escape, 30);
        interaction.AddBehaviour(&Hoopoe::collectGems, 38);
        interaction.Keep(claws);
        persistent.canWalk = true;
        canPerch = false;
        maxFlyTime = 1000;
        flight.flyPower = 100;
        SetMaxSpeed(30);
        moodAnimations = {{moods::flying, "flight"},
                          {moods::normal, "walk2"},
                          {moods::idle, "idle"},
                          {moods::sleeping, "sleep"},
                          {moods::scared, "scared"}};
    }

    void takeOff() {
        SetFlyer(true);
        persistent.canSleep = false;
    }

    void land() {
        SetFlyer(false);
        persistent.canSleep = true;
        scared = false;
    }

    void escape(Step step) {
        if (!AI.scaredEye.Empty() && !scaredTime) {
            takeOff();
            scared = true;
            scaredTime.Start(longestEscape);
            flyTarget = GetRandomTarget();
        }
        if (scared && (ReachedTarget() || (!scaredTime && Ground()))) land();
        scaredTime.Tick(step.dt);
        if (scared && !scaredTime) flyTarget = GetPerch();
    }

    void noticeGem(const Sighting& seen) {
        const bool isHoarded = (seen.other.Position() - cave).Length() <= hoardRadius;
        if (!gem.IsSet() && !carryBlockTimer && !seen.other.carrier && !isHoarded) AI.gem = seen.other;
    }

    void collectGems(Step step) {
        if (AI.gem) {
            gem = AI.gem;
            scared = reachedAbovecave = false;
            takeOff();
        }
        if (gem.Lost() || (gem && gem->carrier && !claws)) DropGem();
        if (claws) {
            carryGem();
        } else if (gem) {
            fetchGem();
        }
        carryBlockTimer.Tick(step.dt);
    }

    void fetchGem() {
        flyTarget = gem->Position();
        if (isWithin(Radius(), *flyTarget)) claws.Take(*gem);
    }

    void carryGem() {
        mood = moods::flying;
        claws.HoldAt(Position() + Vec2{0, clawsDrop * Radius()});
        reachedAbovecave |= isWithin(2 * Radius(), abovecave);
        flyTarget = reachedAbovecave ? cave : abovecave;
        if (reachedAbovecave && isWithin(2 * Radius(), cave)) DropGem();
    }

    void DropGem() {
        if (!gem.IsSet()) return;
        gem.Reset();
        claws.Release();
        carryBlockTimer.Start(random.Whole(shortestPause, longestPause));
        land();
    }

    bool isWithin(float distance, Vec2 point) const { return (point - Position()).Length() < distance; }

    /// The gem that it is fetching or carrying.
    Ref<> gem;
    Grip claws{*this, Grip::Hold::asItIs, "carriedGem", classes::gem};
    Countdown carryBlockTimer;
    bool reachedAbovecave = false;
    bool scared = false;
    Countdown scaredTime;
};

template struct Kind<Hoopoe>;

}  // namespace qalam
