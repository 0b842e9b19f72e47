#pragma once

#include "game/actions/Actions.h"
#include "game/behaviour/Facts.h"
#include "game/entities/Entity.h"
#include "game/entities/Footing.h"
#include "game/entities/Thoughts.h"

namespace qalam {

/// What all creatures share: standing on things, hunger, naps, fright and thoughts. See docs/adding-a-creature.md.
class Animal : public Entity {
public:
    /// The lasting state that the library's behaviours and other entities share.
    struct Persistent {
        /// The factor on the walking speed. A new animal starts from standstill.
        float sprintBump = 0;
        /// Seconds until it is due to eat; it goes on below 0.
        float hungerTime = 0;
        bool canWalk = true;
        bool canSleep = true;
        bool isFlyer = false;
        bool IsCaged = false;
        bool IsClimbing = false;

        /// While this runs, it cannot fall asleep.
        Countdown awakened;
        /// From a fright until `awakened` is over.
        bool IsFrightened = false;
        Ref<> frightener;

        float napTime = 0;
        /// A nap that is yet to start, unless its cause moves away.
        Countdown napStartTime;
        float napLength = 0;
        Ref<> napEntity;
        Vec2 napEntityPos;

        /// The ladder that it is on, how far above that ladder's centre, and how far it has left to go.
        Ref<> Climbable;
        float climbY = 0;
        float climbDist = 0;

        /// An animation that was started by `Perform`.
        Name trick;
    };

    explicit Animal(const Birth& birth);

    /// Null for any other kind of entity.
    static Animal* From(Entity& entity) { return entity.Is(classes::animal) ? static_cast<Animal*>(&entity) : nullptr; }

    void Display(Group& parent, bool isNew) override;
    void AddToPhysics() override;
    void Update(Step step) override;
    void Persist(Archive& archive) override;
    void Loaded() override;
    void Clicked() override { Frighten(); }

    virtual bool SleepyTime(Hour hour) const { return hour > 21 || hour < 4; }
    virtual void Frighten(Entity* source = nullptr);
    /// A sound was made within 300 units.
    virtual void HearSound(const Name& sound, Vec2 position);
    void ReactToEarthquake(bool mayRest) { persistent.canSleep = mayRest; }

    void wakeUp(float seconds = 2) { persistent.awakened.Start(seconds); }
    /// Ignored while another nap is pending or running. With a cause, it starts only if that stays where it is.
    void Nap(float length, float delay, Entity* cause = nullptr);
    void resetMoodAfterNap();

    void Fed();
    /// Asks for one of its foods to be offered in the letter panel.
    void RequestFood();
    /// A food to think of.
    const BlockType* DecideFood();

    /// Plays an animation once, and then goes back to walking.
    void Perform(const Name& animation);
    void SetFlyer(bool on);
    /// Each animal gets a top speed of its own, about this one.
    void SetMaxSpeed(int about);
    bool CanClimb() const { return !isSleeping && mood != moods::staring && mood != moods::carrying; }
    /// Leaves that mood for the normal one; any other mood stays.
    void EndMood(const Name& ending) { mood = mood == ending ? normalMood : mood; }

    /// What it stands on; null in the air.
    Entity* Ground() const { return footing.Current() ? footing.Current()->entity.Get() : nullptr; }
    void LeaveGround() { footing.LeaveAll(); }

    Facts AI;
    Persistent persistent;
    std::unique_ptr<Actions> actions = std::make_unique<Actions>(*this);
    Thoughts thoughts{*this};

    Name normalMood = moods::normal;
    Name scaredMood = moods::normal;
    /// The rotation that it turns towards while it stands.
    float targetRotation = 0;
    float defaultAnimationSpeed = 1;
    /// Slower than this for a second, a walker is stuck and turns round.
    float minSpeed = 10;
    float speedCounter = 0;
    bool isSleeping = false;
    bool isHungry = false;
    /// It is starving.
    bool hungerAlert = false;
    /// A gem makes it fearless.
    bool isBusyWithGem = false;
    Ref<> lastFood;
    Ref<> lastTasty;

protected:
    void Settle(Step step) override;
    void FaceLookDirection() override;
    /// For a kind whose trick needs it awake: frightens a sleeping animal instead, and says so.
    bool WakeIfAsleep();

private:
    bool AllowsContact(const Contact& contact) const override;
    void Collision(const Contact& contact) override;
    void preCollision(const Contact& contact) override { standOn(contact); }
    void standOn(const Contact& contact);
    void holdUpright();
    void turnUpright(float dt);
    void finishTrick();
    void startNap();
    void growHungry(float dt);
    std::vector<const BlockType*> foodList() const;
    std::vector<const BlockType*> GetLevelFoods() const;

    Footing footing;
    Name beforeNapMood;
};

}  // namespace qalam
