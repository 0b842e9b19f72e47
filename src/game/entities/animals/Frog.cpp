/*
 * A hop timer sets the pace, and the weather picks both the wait and the strength of a hop. The
 * front shore eye fills ahead, which is forgotten each update, while shore outlasts it, so
 * keepToTheRiver can tell that a bank seen earlier has gone out of sight. While a pastime is under
 * way, hop stands aside and Settle puts the frog back on its seat.
 */
#include "game/behaviour/HopTimer.h"
#include "game/behaviour/Tongue.h"
#include "game/entities/animals/AnimalKind.h"
#include "game/entities/animals/FrogPastimes.h"
#include "game/entities/terrain/River.h"

namespace qalam {

/// Hops about, the faster in the rain, catches bugs with its tongue and is drawn to the river.
class Frog final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override {
        if (!WakeIfAsleep()) tongue.Flick();
    }

private:
    struct Waterside {
        Ref<River> shore;
        Ref<> river;
    };

    static constexpr Eye shoreFrontEye{"shorefront", {0.4F, 0}, {5, 5}};
    static constexpr Eye shoreBackEye{"shoreback", {-0.4F, 0}, {-5, 2.5F}};
    static constexpr Eye shoreBottomEye{"shorebottom", {0, 0}, {0, 5}};
    /// Seconds between hops and their strength: in the rain, and by default.
    static constexpr struct {
        float minTime, maxTime;
        Vec2 impulse;
        int defaultMinTime, defaultMaxTime;
        Vec2 defaultImpulse;
    } movement{0.4F, 0.7F, {0.2F, 0.2F}, 2, 5, {0.2F, 0.3F}};
    /// In shares of its radius.
    static constexpr Vec2 mouthdelta{0.7F, 0.25F};
    static constexpr Vec2 escapeHop{0.4F, 0.4F};
    static constexpr Vec2 plunge{0.8F, 0.7F};

    void CreateInteractions() override {
        interaction.Add(sets::Animal);
        for (const Eye& eye : {eyes::FrontEye(2), eyes::BugEye(), shoreBackEye, shoreFrontEye, shoreBottomEye})
            interaction.AddEye(eye);
        interaction.AddReaction(classes::shore, &Frog::noticeShore, 40);
        interaction.AddReaction(classes::river, &Frog::noticeRiver, 40);
        interaction.AddReaction(reactions::EdgeAhead, 50);
        interaction.AddReaction(reactions::seeBug, 50);
        interaction.AddReaction(reactions::BackToTheWall, 70);
        interaction.AddReaction(reactions::WallAhead, 80);
        pastimes.AddReactions();
        interaction.AddBehaviour(&Frog::stayAwake, -10);
        interaction.AddBehaviour([this] { return behaviours::HopFromScary(*this, escapeHop); }, 22);
        interaction.AddBehaviour(&Frog::hop, 28);
        interaction.AddBehaviour(&Frog::keepToTheRiver, 40);
        interaction.AddBehaviour(behaviours::TurnOnEdgeAhead, 40);
        interaction.AddBehaviour(tongue, Before(50));
        interaction.AddBehaviour(pastimes, 60);
        interaction.Keep(hopTimer);
        interaction.ForgetEachUpdate(ahead);
        moodAnimations = {{moods::walk, "walk"},
                          {moods::normal, "idle"},
                          {moods::hide, "hide"},
                          {moods::wantsToJump, "idle"},
                          {moods::sleeping, "sleep"}};
    }

    void noticeShore(const Sighting& seen) {
        // The cast is unchecked, so classes::shore must belong to River entities alone.
        if (seen.source == shoreFrontEye.name) ahead.shore = static_cast<River&>(seen.other);
    }

    void noticeRiver(const Sighting& seen) {
        if (seen.source == shoreFrontEye.name) ahead.river = seen.other;
    }

    void stayAwake(Step step) { persistent.canSleep = !step.IsRaining() && !tongue.IsOut(); }

    Flow hop(Step step) {
        if (pastimes.IsBusy()) {
            // The countdown goes on during a pastime, but no hop is started. Flow::next leaves the
            // turn to the pastimes, which are registered later in the order.
            hopTimer.CountDown(step.dt);
            return Flow::next;
        }
        const bool inRain = step.weather == weathers::rain;
        if (hopTimer.IsDue() && Ground() && sprite->AnimationName() == "idle") {
            // Rain draws a fractional wait between 0.4 and 0.7, other weather a whole number from
            // 2 to 5.
            hopTimer.WantHop(inRain ? random.Real(movement.minTime, movement.maxTime)
                                    : random.Whole(movement.defaultMinTime, movement.defaultMaxTime));
        } else {
            hopTimer.Wait(step.dt);
        }
        return hopTimer.Hop(inRain ? movement.impulse : movement.defaultImpulse);
    }

    void keepToTheRiver(Step step) {
        // Both ends are excluded: at hour 5 or 16 the frog turns away from the river instead of
        // plunging in.
        const bool isBathTime = step.hour > 5 && step.hour < 16;
        if (ahead.river && Ground() && isBathTime) {
            actions->Jump(plunge);
        } else if (ahead.river && Ground()) {
            actions->TurnAwayFrom(ahead.river->X());
        } else if (!ahead.shore && Ground() && shore && shore->direction != lookDirection) {
            // The remembered bank is out of sight and the frog does not look in that bank's
            // direction, so it turns round. Forgetting the bank lets the last branch remember the
            // next one.
            actions->TurnAround();
            shore.Reset();
        } else if (!shore) {
            shore = ahead.shore;
        }
    }

    void Settle(Step step) override {
        // The seat comes after the base class has settled the frog, so that it has the last word
        // on where the frog is.
        Animal::Settle(step);
        pastimes.StaySeated();
    }

    HopTimer hopTimer{*this};
    // The mouth offset is worked out once, at construction, from the radius at that time: a radius
    // of 20 gives {14, 5}.
    Tongue tongue{*this, mouthdelta* Radius()};
    FrogPastimes pastimes{*this};
    Waterside ahead;
    /// The bank that it saw first.
    Ref<River> shore;
};

template struct Kind<Frog>;

}  // namespace qalam
