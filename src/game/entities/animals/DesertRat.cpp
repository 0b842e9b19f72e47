#include "game/behaviour/HopTimer.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Hops about, now and then very high, and jigs to music. It sleeps through the midday heat.
class DesertRat final : public Animal {
public:
    using Animal::Animal;

    bool SleepyTime(Hour hour) const override { return hour > 10 && hour < 14; }

    void Clicked() override {
        if (!WakeIfAsleep()) crouch();
    }

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        archive("animTimer", animTimer, crouchTime);
    }

private:
    static constexpr Vec2 lowHop{0.2F, 0.3F};
    static constexpr Vec2 highHop{0.7F, 0.7F};
    static constexpr Vec2 escapeHop{0.4F, 0.4F};
    static constexpr float crouchTime = 0.45F;
    static constexpr float crouchBlendTime = 0.4F;
    static constexpr int lowHopsInTen = 8;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Peaceful);
        interaction.AddBehaviour([this] { return behaviours::HopFromScary(*this, escapeHop); }, 22);
        interaction.AddBehaviour(hopTimer, Before(27));
        interaction.AddBehaviour(&DesertRat::pickHop, Before(27));
        interaction.AddBehaviour(&DesertRat::hop, 28);
        // A second turn undoes the first, unless it is far from home.
        interaction.AddBehaviour(behaviours::TurnOnEdgeAhead, 40);
        interaction.AddBehaviour(&DesertRat::jig, 81);
        moodAnimations = {{moods::walk, "walk"},
                          {moods::normal, "idle"},
                          {moods::wantsToJump, "idle"},
                          {moods::wantsToHighJump, "idle"},
                          {moods::sleeping, "sleep"}};
    }

    void pickHop() {
        if (mood == moods::wantsToJump && random.Int(0, 9) >= lowHopsInTen) mood = moods::wantsToHighJump;
    }

    Flow hop(Step step) {
        if (animTimer.Tick(step.dt)) actions->Jump(highHop);
        if (animTimer) return Flow::next;
        if (mood != moods::wantsToHighJump) return hopTimer.Hop(lowHop);
        crouch();
        return Flow::hold;
    }

    void crouch() {
        animTimer.Start(crouchTime);
        sprite->BlendToAnimation("fly", crouchBlendTime, false);
        // A change of mood would blend back to idling just as it takes off.
        mood = lastMood = moods::normal;
    }

    Flow jig() {
        if (!AI.ListenMusic) return Flow::next;
        mood = moods::walk;
        // A hop plays the same animation once, and a blend to it would not start it again.
        if (sprite->HasEnded("walk")) sprite->PlayAnimation("walk");
        return Flow::hold;
    }

    HopTimer hopTimer{*this};
    Countdown animTimer;
};

template struct Kind<DesertRat>;

}  // namespace qalam
