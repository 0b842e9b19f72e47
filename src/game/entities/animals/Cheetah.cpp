/*
 * Runs a cheetah's chases, its naps in the shade and its carrying of bones. Reactions note what it
 * sees for one update; the behaviours turn these notes into lasting references, which are given up
 * when the thing is gone, too far away or no longer wanted. Chasing and shade both act on the same
 * nap time. The tint and the bone's place are set last, in Settle.
 */
#include "game/Game.h"
#include "game/TimeOfDay.h"
#include "game/behaviour/Grip.h"
#include "game/entities/animals/AnimalKind.h"
#include "game/entities/objects/Shade.h"

namespace qalam {

/// Chases a gazelle until it is out of breath, naps wherever it can, and carries bones about.
class Cheetah final : public Animal {
public:
    using Animal::Animal;

    // The hours run past midnight, so either condition is enough: 22 and 1 are both sleepy, 12 is
    // not.
    bool SleepyTime(Hour hour) const override { return hour > 18 || hour < 3; }
    void Clicked() override { actions->Sprint(dashingSprint); }

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        // The last step of a chase can take the value just below zero, as 0.01 - 0.02 = -0.01
        // does, so the range starts under it.
        archive("followTime", followTime, -1, stamina);
        archive("gazelle", gazelle, classes::gazelle);
        archive("lastShade", lastShade, classes::shade);
    }

private:
    static constexpr Eye longFrontEye{"LongFrontEye", {0, 0}, {3, 0}};
    static constexpr float dashingSprint = 3;
    static constexpr float chasingSprint = 2;
    static constexpr float treeNapDelay = 0.5F;
    static constexpr float pillowNapDelay = 0.9F;
    static constexpr float stamina = 4;
    static constexpr float breather = 3;
    static constexpr float endlessNap = 999;
    static constexpr float inShadowWithin = 100;
    static constexpr float forgetsShadowBeyond = 200;
    static constexpr Color shadowTint{170, 170, 170};
    static constexpr float boneReach = 50;
    static constexpr Vec2 jointPosition{20, 26};
    static constexpr Vec2 belowJaw{0, 9};

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping, sets::Scary);
        interaction.AddEye(longFrontEye);
        interaction.AddReaction(classes::bone, &Cheetah::noticeBone, 40);
        interaction.AddReaction(classes::gazelle, &Cheetah::noticeGazelle, 40);
        reactions::AddNapAt(*this, classes::sleepy, pillowNapDelay, 50);
        reactions::AddNapAt(*this, classes::tree, treeNapDelay, 65);
        interaction.AddReaction(classes::shade, &Cheetah::noticeShade, 70);
        interaction.AddBehaviour(&Cheetah::chase, Before(20));
        interaction.AddBehaviour(&Cheetah::napInShadow, 26);
        interaction.AddBehaviour(&Cheetah::takeBone, 35);
        interaction.AddBehaviour(behaviours::decreaseSpeed, 55);
        interaction.Keep(bone);
        interaction.ForgetEachUpdate(seenBone);
        interaction.ForgetEachUpdate(seenGazelle);
        interaction.ForgetEachUpdate(isInShadow);
        SetMaxSpeed(150);
        minSpeed = 25;
        defaultAnimationSpeed = 3;
        moodAnimations[moods::scared] = "walk";
        moodAnimations[moods::carrying] = "hungry";
    }

    void noticeBone(const Sighting& seen) {
        if (seen.source == eyes::frontdown) seenBone = seen.other;
    }

    void noticeGazelle(const Sighting& seen) {
        if (seen.source == longFrontEye.name) seenGazelle = seen.other;
    }

    // The cast is unchecked and needs every entity of classes::shade to be a Shade.
    void noticeShade(const Sighting& seen) { lastShade = static_cast<Shade&>(seen.other); }

    void chase(Step step) {
        if (seenGazelle) gazelle = seenGazelle;
        // IsSet is also true for a gazelle that has since gone. That case goes on to catchBreath,
        // which clears the reference, while no gazelle at all ends here.
        if (!gazelle.IsSet()) return;
        if (!gazelle || followTime <= 0) return catchBreath();
        // Breath is spent on turning around as well as on sprinting, and comes back only through
        // catchBreath.
        followTime -= step.dt;
        if (FacesAwayFrom(gazelle->X())) {
            actions->TurnAround();
        } else {
            actions->Sprint(chasingSprint);
        }
    }

    void catchBreath() {
        persistent.napTime = breather;
        followTime = stamina;
        gazelle.Reset();
    }

    void napInShadow() {
        if (!lastShade.IsSet()) return;
        // A shade that has gone gives a distance of zero, which is why the lines below test
        // lastShade as well.
        const Vec2 way = lastShade ? lastShade->ShadowPosition() - Position() : Vec2{};
        const float distance = std::abs(way.x) + std::abs(way.y);
        // The distance is the sum of both axes: 60 across and 30 down make 90, which is within the
        // shadow.
        isInShadow = lastShade && distance < inShadowWithin;
        // Renewed on each run, so the nap lasts as long as the shadow does. Once outside, the zero
        // takes the long nap back before the shade is forgotten beyond 200.
        persistent.napTime = isInShadow ? endlessNap : 0;
        if (!lastShade || distance > forgetsShadowBeyond) lastShade.Reset();
    }

    void takeBone() {
        // A bone is not picked up during a hunger alert, as carryBone would drop it again at once.
        if (!bone && seenBone && !hungerAlert && DistanceInX(seenBone->X()) < boneReach) bone.Take(*seenBone);
        mood = bone ? moods::carrying : moods::normal;
    }

    void Settle(Step step) override {
        Animal::Settle(step);
        carryBone();
        // The update after leaving the shadow still passes, to put the tint of the hour back.
        // After that the tint is left alone.
        if (isInShadow || wasInShadow) sprite->SetTint(isInShadow ? shadowTint : game.GetTimeOfDay().Tint());
        wasInShadow = isInShadow;
    }

    void carryBone() {
        if (isSleeping || hungerAlert || bone.Lost()) bone.Release();
        if (bone) bone->object->ToFront();
        // The offset is mirrored with the picture: 20 across and 26 + 9 = 35 down, or -20 across
        // when PictureDirection is -1.
        bone.HoldAt(Position() + jointPosition * Vec2{PictureDirection(), 1} + belowJaw);
    }

    /// Seconds of chase that it has left in it.
    float followTime = stamina;
    Ref<> seenGazelle;
    Ref<> gazelle;
    Ref<Shade> lastShade;
    bool isInShadow = false;
    bool wasInShadow = false;
    Ref<> seenBone;
    Grip bone{*this, Grip::Hold::asSensor, "bone", classes::bone};
};

template struct Kind<Cheetah>;

}  // namespace qalam
