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
        if (isShooting() && !sprite->Animating()) sprite->PlayAnimation(idle);
        std::erase_if(shots, [](const Ref<Animal>& shot) { return !shot || skidToAWalk(*shot); });
    }

private:
    static constexpr Name idle = "idle";
    static constexpr Name shoot = "shoot";
    static constexpr float pushPerMass = 120;
    /// How far behind its centre a target is hit, as a share of its height. This is what makes it spin.
    static constexpr float offCentre = 0.3F;
    static constexpr float scaringDistance = 400;
    static constexpr float fleeingPace = 3;
    /// The share of its speed that a landed animal keeps from one update to the next.
    static constexpr float skid = 0.95F;

    bool isShooting() const { return sprite->AnimationName() == shoot; }

    void preCollision(const Contact& contact) override {
        Entity& other = Of(contact.other);
        const Animal* animal = Animal::From(other);
        const bool isSpared =
            other.Is(classes::ground) || other.Is(classes::bumpable) || (animal && animal->persistent.IsClimbing);
        if (!isSpared && IsOnTopSide(*this, contact)) Shoot(&other);
    }

    void Shoot(Entity* target) {
        if (isShooting()) return;
        PlaySound("cannon");
        sprite->PlayAnimationOnce(shoot);
        if (target) launch(*target);
        game.EffectAnimals([this](Animal& animal) { scare(animal); });
    }

    void launch(Entity& target) {
        if (Animal* animal = Animal::From(target); animal && !animal->Is(classes::flyer)) {
            animal->LeaveGround();
            animal->body->SetFixedRotation(false);
            animal->Frighten();
            animal->AI.touched = true;
            shots.emplace_back(*animal);
        }
        const float aim = flipped ? -1 : 1;
        const Vec2 behindCentre = target.Position() - Vec2{aim * offCentre * target.data.height, 0};
        target.body->ApplyImpulse(Vec2{aim, -1} * pushPerMass * target.mass, behindCentre);
    }

    void scare(Animal& animal) const {
        if (!animal.Ground() || (animal.Position() - Position()).Length() >= scaringDistance) return;
        if (animal.Faces(X())) animal.actions->TurnAround();
        animal.actions->Sprint(fleeingPace);
        animal.Frighten();
    }

    /// Returns whether it has got there. On friction alone it would skate on for another screen.
    static bool skidToAWalk(Animal& animal) {
        if (!animal.Ground()) return false;
        const Vec2 velocity = animal.body->Velocity();
        if (std::abs(velocity.x) <= animal.actions->maxSpeed) return true;
        animal.body->SetVelocity(velocity * Vec2{skid, 1});
        return false;
    }

    std::vector<Ref<Animal>> shots;
};

template struct Kind<Cannon>;

}  // namespace qalam
