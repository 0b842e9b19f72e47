/*
 * Fires on a tap or on a touch from above, and both paths meet in Shoot. The name of the sprite's
 * current animation is the only record that a shot is under way: Shoot sets it, Update clears it,
 * and both test it through isShooting. A tap has no target, so it makes the noise and scares
 * animals but launches nothing.
 */
#include "game/Game.h"
#include "game/entities/Animal.h"
#include "game/entities/Kind.h"
#include "game/entities/blocks/topSide.h"

namespace qalam {

/// Shoots whatever touches its barrel across the screen, and scares the animals around. Every second one aims left.
class Cannon final : public Entity {
public:
    explicit Cannon(const Birth& birth) : Entity(birth) {
        data.defaultAnimation = idle;
        flipped = id % 2 == 0;
    }

    void AddToPhysics() override {
        Entity::AddToPhysics();
        sprite->StopAnimation();
        body->reportsTouching = true;
    }

    void Clicked() override { Shoot(nullptr); }

    void Update(Step step) override {
        Entity::Update(step);
        // Without this return to idle the name would stay "shoot" after the animation ended, and
        // the cannon could not fire again.
        if (isShooting() && !sprite->Animating()) sprite->PlayAnimation(idle);
    }

private:
    static constexpr Name idle = "idle";
    static constexpr Name shoot = "shoot";
    static constexpr float pushPerMass = 120;
    /// How far behind its centre a target is hit, as a share of its height. This is what makes it spin.
    static constexpr float offCentre = 0.3F;
    static constexpr float scaringDistance = 400;
    static constexpr float fleeingPace = 3;

    bool isShooting() const { return sprite->AnimationName() == shoot; }

    void preCollision(const Contact& contact) override {
        Entity& other = Of(contact.other);
        const Animal* animal = Animal::From(other);
        const bool isSpared =
            other.Is(classes::ground) || other.Is(classes::bumpable) || (animal && animal->persistent.IsClimbing);
        if (!isSpared && IsOnTopSide(*this, contact)) Shoot(&other);
    }

    void Shoot(Entity* target) {
        // Contacts and taps that arrive during a shot end here, so one touch fires once.
        if (isShooting()) return;
        PlaySound("cannon");
        sprite->PlayAnimationOnce(shoot);
        if (target) launch(*target);
        game.EffectAnimals([this](Animal& animal) { scare(animal); });
    }

    void launch(Entity& target) const {
        // Flying animals and lifeless things skip this block but still get the impulse below.
        if (Animal* animal = Animal::From(target); animal && !animal->Is(classes::flyer)) {
            animal->LeaveGround();
            // The rotation has to be freed, or the off-centre push could not make the animal spin.
            animal->body->SetFixedRotation(false);
            animal->Frighten();
            animal->AI.touched = true;
        }
        const float aim = flipped ? -1 : 1;
        const Vec2 behindCentre = target.Position() - Vec2{aim * offCentre * target.data.height, 0};
        // The impulse grows with mass, so that heavy and light targets fly off alike. A target of
        // mass 2 and height 100 before a right-aiming cannon gets (120 * 2, -120 * 2), applied 30
        // units left of its centre; negative y is up.
        target.body->ApplyImpulse(Vec2{aim, -1} * pushPerMass * target.mass, behindCentre);
    }

    void scare(Animal& animal) const {
        if (!animal.Ground() || (animal.Position() - Position()).Length() >= scaringDistance) return;
        // An animal that faces the cannon turns first, because the sprint would otherwise take it
        // towards the noise.
        if (animal.Faces(X())) animal.actions->TurnAround();
        animal.actions->Sprint(fleeingPace);
        animal.Frighten();
    }
};

template struct Kind<Cannon>;

}  // namespace qalam
