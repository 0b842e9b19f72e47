/*
 * Anger links sight to attack. Red seen through hoofHighEye sets seeRed, getAngry turns that into
 * the angry mood and refills a timer of one second, and charge sprints for as long as the mood
 * lasts. Within reach of the red thing charge starts toss, which calls back landToss to throw it.
 * calmDown ends the mood once red has been out of sight for the whole second.
 */
#include "game/behaviour/ButtBlock.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Charges at anything red and tosses it on its horns.
class Ox final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override {
        // A tap that wakes the ox does nothing more; the headbutt needs it awake already.
        if (!WakeIfAsleep()) Perform("headbutt");
    }

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        archive("TimeToCalmDown", TimeToCalmDown, -1, angerTime);
    }

private:
    static constexpr Eye hoofHighEye{"OxFrontEyes", {0, 0.5F}, {2, 0}};
    static constexpr float angerTime = 1;
    static constexpr float chargingSprint = 3;
    static constexpr float buttingDistance = 150;
    static constexpr float tossLandsAt = 0.75F;
    /// Always to the right, whichever way the ox faces.
    static constexpr Vec2 tossImpulse{15, -30};

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Peaceful);
        interaction.AddEye(eyes::FrontEye(0.5F));
        interaction.AddEye(hoofHighEye);
        interaction.AddReaction(classes::red, &Ox::noticeRed, 50);
        interaction.AddReaction(reactions::PushableAhead, 65);
        interaction.ForgetEachUpdate(seeRed);
        interaction.AddBehaviour(&Ox::getAngry, Before(30));
        interaction.AddBehaviour(&Ox::calmDown, Before(50));
        interaction.AddBehaviour(&Ox::charge, 70);
        interaction.AddBehaviour(toss, 70);
        interaction.AddBehaviour(pushJumpable, 100);
    }

    void noticeRed(const Sighting& seen) {
        // The ox has another front eye, but red seen through that one does not make it angry.
        if (seen.source == hoofHighEye.name) seeRed = seen.other;
    }

    void getAngry() {
        if (!seeRed) return;
        TimeToCalmDown = angerTime;
        mood = moods::angry;
    }

    void calmDown(Step step) {
        // The order of the tests matters: the timer shrinks only when the ox is angry and sees no
        // red. In steps of 0.25 it goes to 0.75, 0.5, 0.25 and 0, so the fourth call calms the ox.
        if (mood == moods::angry && !seeRed && (TimeToCalmDown -= step.dt) <= 0) mood = moods::normal;
    }

    void charge() {
        if (mood != moods::angry) return;
        actions->Sprint(chargingSprint);
        const bool inReach = seeRed && DistanceInX(seeRed->X()) < buttingDistance;
        // The sprint needs only anger, but a toss needs red in sight as well. A toss that is still
        // showing is not started over.
        if (inReach && !toss.IsShowing()) toss.StartAtFraction(seeRed.Get(), tossLandsAt);
    }

    void landToss(Entity* red) {
        if (red) actions->Throw(*red, tossImpulse);
    }

    Ref<> seeRed;
    float TimeToCalmDown = angerTime;
    Strike toss{*this, {"headbutt", classes::red, "seeRed"}, [this](Entity* red) { landToss(red); }};
    PushJumpable pushJumpable{*this};
};

template struct Kind<Ox>;

}  // namespace qalam
