/*
 * Runs two cycles over one mood: longing for a beehive overhead, and dozing. noticeHive records a
 * hive and whether it is out of reach; longForHoney then stares at a far one, or crouches under a
 * near one and jumps by jumpTimer. dozeOnAndOff swaps waking and sleeping spells, and a doze
 * cancels a pending jump. The sighting is registered to be forgotten each update, while the timers
 * carry over and are saved.
 */
#include "game/entities/animals/AnimalKind.h"
#include "game/entities/effects/Hanging.h"

namespace qalam {

/// Nods off every few seconds. It jumps for a low beehive, and gazes longingly at a high one.
class Panda final : public Animal {
public:
    using Animal::Animal;

    void Persist(Archive& archive) override {
        Animal::Persist(archive);
        archive("timeToSleep", timeToSleep, -1, longestSpell);
        archive("timeToWake", timeToWake, -1, longestSpell);
        archive("jumpTimer", jumpTimer, crouchTime);
        archive("standBump", standBump, -1, longestStare);
    }

private:
    static constexpr Eye overheadEye{"longVirtical", {0, -0.5F}, {0, -3.5F}};
    static constexpr float jumpingReach = 152;
    static constexpr float crouchTime = 0.3F;
    static constexpr Vec2 straightUp{0, 3};
    static constexpr Vec2 slowingToStare{0.7F, 1};
    static constexpr float extraStare = 2;
    static constexpr float longestStare = 100;
    static constexpr float firstSpell = 3;
    static constexpr int shortestSpell = 2;
    static constexpr int longestSpell = 5;

    // Without a hive far is false. dozeOnAndOff relies on that, as it reads far without looking at
    // Beehive.
    struct HiveOverhead {
        Ref<Hanging> Beehive;
        bool far = false;
    };

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Peaceful);
        interaction.AddEye(overheadEye);
        interaction.AddReaction(classes::beehive, &Panda::noticeHive, 63);
        interaction.ForgetEachUpdate(overhead);
        interaction.AddBehaviour(&Panda::longForHoney, Before(40));
        interaction.AddBehaviour(&Panda::dozeOnAndOff, 50);
        moodAnimations[moods::scared] = "walk";
        moodAnimations[moods::climbing] = "climb";
        moodAnimations[moods::stare] = "stare";
        moodAnimations[moods::jump] = "jump";
    }

    void noticeHive(const Sighting& seen) {
        if (seen.source != overheadEye.name) return;
        // A cast to a reference throws std::bad_cast on a mismatch, so whatever belongs to
        // classes::beehive has to be a Hanging. A gap of exactly 152 counts as far.
        overhead = {dynamic_cast<Hanging&>(seen.other), std::abs(seen.position.y - Y()) >= jumpingReach};
    }

    Flow longForHoney(Step step) {
        if (!overhead.Beehive) {
            mood = moods::normal;
        } else if (overhead.far ? stare(step.dt) : crouch()) {
            return Flow::hold;
        }
        // The call that starts a crouch returns above, so the timer first gets here in a later
        // one, when crouch gives false. A hive that has gone out of sight does not stop the
        // countdown.
        behaviours::JumpWhenDue(*this, jumpTimer, step.dt, straightUp);
        return Flow::next;
    }

    bool crouch() {
        if (isDozing() || mood == moods::jump || !Ground() || jumpTimer) return false;
        mood = moods::jump;
        jumpTimer.Start(crouchTime);
        return true;
    }

    bool stare(float dt) {
        // Empty means that no high hive has been met yet, while zero or less means that the stare
        // is used up. A hive with 10 seconds left grants 12.
        if (!standBump) standBump = overhead.Beehive->SecondsLeft() + extraStare;
        if (*standBump <= 0) return false;
        // Slows the panda once, on entering the mood. Repeated in each update, the factor would
        // compound: 0.7, 0.49, 0.343.
        if (mood != moods::stare) actions->MultiplySpeed(slowingToStare);
        mood = moods::stare;
        *standBump -= dt;
        return true;
    }

    bool isDozing() const { return timeToWake <= 0; }

    Flow dozeOnAndOff(Step step) {
        isSleeping = isDozing();
        if (!isSleeping) {
            mood = overhead.far ? moods::stare : moods::normal;
            // The next call finds timeToWake at or below zero and dozes for the spell drawn here.
            // The doze ends in the same way, by drawing timeToWake anew.
            if ((timeToWake -= step.dt) <= 0) timeToSleep = random.Whole(shortestSpell, longestSpell);
            return Flow::next;
        }
        jumpTimer.Stop();
        if (Ground()) actions->Freeze();
        mood = moods::sleeping;
        if ((timeToSleep -= step.dt) <= 0) timeToWake = random.Whole(shortestSpell, longestSpell);
        return Flow::hold;
    }

    HiveOverhead overhead;
    /// Seconds left of this doze, and of this waking spell.
    float timeToSleep = 0;
    float timeToWake = firstSpell;
    Countdown jumpTimer;
    /// Seconds of staring left. The first high hive grants them, and no other does.
    std::optional<float> standBump;
};

template struct Kind<Panda>;

}  // namespace qalam
