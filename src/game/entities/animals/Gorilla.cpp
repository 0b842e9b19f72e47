/*
 * The chest-high eye offers an animal, toss grips it and plays the "toss" animation, and letFly
 * throws it when pickupTime has run out. That animation is the state of the whole move: while it
 * plays no second animal is taken, and once it is gone dropIfInterrupted lets the victim go. A
 * click starts a swing instead, provided that the gorilla is awake, on the ground and not swinging
 * already.
 */
#include "game/behaviour/Grip.h"
#include "game/behaviour/Swinging.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Scoops up the animals that it meets and hurls them, and swings from whatever is overhead.
class Gorilla final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override {
        if (Ground() && !isSleeping && !swinging.IsUnderWay()) {
            swinging.LeapIntoTheAir();
        } else {
            wakeUp();
        }
    }

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        archive("pickupTime", pickupTime, windUp);
    }

private:
    static constexpr Eye chestHighEye{"frontcarry", {0, 0.2F}, {0.25F, 0}};
    static constexpr float reach = 70;
    static constexpr float scoopTime = 0.1F;
    static constexpr float windUp = 0.5F;
    static constexpr Vec2 behindItsBack{-50, 0};
    static constexpr Vec2 tossImpulse{100, -100};
    static constexpr float recoveryTime = 0.5F;
    static constexpr float triumphantSprint = 2;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking);
        interaction.AddEye(chestHighEye);
        interaction.AddReaction(classes::animal, &Gorilla::noticeAnimal, 65);
        swinging.AddPerchReaction(40);
        interaction.ForgetEachUpdate(animalInFront);
        interaction.AddBehaviour(&Gorilla::dropIfInterrupted, Before(-20));
        interaction.AddBehaviour(swinging, 50);
        interaction.AddBehaviour(&Gorilla::toss, 70);
        interaction.Keep(victim);
        SetMaxSpeed(80);
        moodAnimations[moods::scared] = "walk";
        moodAnimations[moods::climbing] = "climb";
    }

    bool isTossing() const { return sprite->AnimationName() == "toss"; }

    void noticeAnimal(const Sighting& seen) {
        const bool inReach = seen.source == chestHighEye.name && DistanceInX(seen.other.X()) < reach;
        if (inReach && !seen.other.Is(classes::flyer)) animalInFront = seen.other;
    }

    void dropIfInterrupted() {
        if (!isTossing()) victim.Release();
    }

    void toss(Step step) {
        // Take comes last in the test, so nothing is gripped while a toss is already playing.
        if (animalInFront && !isTossing() && victim.Take(*animalInFront)) {
            Perform("toss");
            pickupTime.Start(windUp);
        }
        if (!victim || sprite->State().animationTime <= scoopTime) return;
        // The countdown stands still for the first 0.1 of the animation, so the throw comes about
        // 0.6 after the start.
        if (!pickupTime) return letFly();
        pickupTime.Tick(step.dt);
        // An update closes a share dt of the gap: steps of 0.02 over 0.5 cover about 40 percent of
        // a fixed distance, so the victim drifts back without arriving.
        victim.HoldAt(Lerp(victim->Position(), Position() + Forward(behindItsBack), step.dt));
    }

    void letFly() {
        // The throw needs the victim, so the grip is released after it.
        actions->Throw(*victim.Get(), Forward(tossImpulse));
        victim.Release();
        sprite->BlendToAnimation("walk", recoveryTime);
        actions->Sprint(triumphantSprint);
    }

    Swinging swinging{*this};
    Ref<> animalInFront;
    Grip victim{*this, Grip::Hold::asItIs, "kickAnimal", classes::animal};
    Countdown pickupTime;
};

template struct Kind<Gorilla>;

}  // namespace qalam
