/*
 * Catches contacts before they are resolved and answers those on its top side with an impulse. The
 * bounce animation doubles as a lock: while it plays, preCollision ignores further contacts.
 */
#include "game/entities/Animal.h"
#include "game/entities/Kind.h"
#include "game/entities/Sticky.h"
#include "game/entities/blocks/topSide.h"

namespace qalam {

/// Throws whatever lands on it into the air.
class Trampoline final : public Sticky {
public:
    explicit Trampoline(const Birth& birth) : Sticky(birth) {
        data.defaultAnimation = "idle";
        SetRays({{downRay.name, downRay.start, {0, 2.5F}}, leftRay, rightRay});
        sensor = Sensor{.centre = {0, 0}, .size = {1, 6}};
    }

    void AddToPhysics() override {
        Sticky::AddToPhysics();
        // The sprite must stand still before the first landing, since a moving one counts as a
        // bounce in progress.
        sprite->StopAnimation();
        body->reportsTouching = true;
    }

private:
    static constexpr float sidewaysPush = 60;
    static constexpr float liftPerMass = 120;
    static constexpr float wakingTime = 3;

    void preCollision(const Contact& contact) override {
        Entity& other = Of(contact.other);
        if (sprite->Animating() || other.Is(classes::ground) || other.Is(classes::trampoline)) return;
        if (IsOnTopSide(*this, contact)) bounce(other, contact);
    }

    void bounce(Entity& jumper, const Contact& contact) {
        PlaySound("boing");
        sprite->PlayAnimationOnce("bounce");
        // Cancels the fall first, so that the height of the throw doesn't depend on how fast the
        // jumper came down.
        contact.other.SetVelocity({contact.other.Velocity().x, 0});
        // Upright, the normal is (0, -1), and a jumper of mass 2 gets (0, -240). Turned by 90
        // degrees it is (1, 0), which gives (60, 0) whatever the mass.
        contact.other.ApplyImpulse(getNormal(*this) * Vec2{sidewaysPush, liftPerMass * jumper.mass}, contact.point);
        if (Animal* animal = Animal::From(jumper)) animal->wakeUp(wakingTime);
    }
};

template struct Kind<Trampoline>;

}  // namespace qalam
