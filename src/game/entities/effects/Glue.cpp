/*
 * Falls ever faster until it touches something or reaches the ground, then lies as a puddle that
 * slows the animals in it until its time runs out and it dries up. Contacts only keep the list of
 * animals and a stop flag up to date; the updates act on both.
 */
#include "game/entities/Animal.h"
#include "game/entities/effects/EffectKind.h"

namespace qalam {

/// A drop that falls from the top of the screen and becomes a puddle, through which animals can only wade.
class Glue final : public Entity {
public:
    using Entity::Entity;

    void MoveTo(Vec2 position) override {
        place = position;
        Entity::MoveTo({position.x, game.SkyTop()});
    }

    void Update(Step step) override {
        sprite->Update(step.dt, onScreen);
        if (state != puddle) {
            fall(step.dt);
        } else if (sprite->AnimationName() != dryingUp) {
            holdAnimals(step.dt);
        } else {
            destroy = HasPlayed(*sprite, dryingUp);
        }
    }

    void Persist(Archive& archive) override {
        Entity::Persist(archive);
        archive("state", state);
        archive("lifeTime", lifeTime, 0, stickyTime);
    }

    void Loaded() override {
        // The fall is moved by hand in `fall`, so the body must have no motion of its own.
        body->Stop();
        if (state == puddle) {
            // The class's own MoveTo would put the puddle back at the top of the sky.
            Entity::MoveTo(place);
            spread();
        } else {
            sprite->PlayAnimation(drop);
        }
    }

private:
    static constexpr Name drop = "drop";
    static constexpr Name puddle = "puddle";
    static constexpr Name dryingUp = "puddle-out";
    static constexpr float onTheGround = 670;
    static constexpr float wadingPace = 0.2F;
    static constexpr float stickyTime = 10;

    void Collision(const Contact& contact) override {
        Entity& other = Of(contact.other);
        Animal* animal = Animal::From(other);
        if (!animal) {
            // Animals do not stop the drop, nor does the environment; anything else turns it into
            // a puddle at the next update.
            stopped |= !other.Is(classes::environment);
        } else if (contact.phase == Contact::Phase::began) {
            glued.emplace_back(*animal);
        } else {
            // Removes a single entry, so an animal with three pieces in the puddle stays held
            // until the third has left.
            const auto entry = std::ranges::find_if(glued, [&](const Ref<Animal>& held) { return held.Is(other); });
            if (entry != glued.end()) glued.erase(entry);
        }
    }

    void fall(float dt) {
        if (stopped || Y() >= onTheGround) return spread();
        fallSpeed *= 1 + dt;
        // Never sinks past the ground: from 668, a step of 8.8 would reach 676.8 but ends at 670,
        // and the next update spreads it.
        object->SetY(std::min(onTheGround, Y() + fallSpeed * dt));
    }

    void spread() {
        state = puddle;
        sprite->PlayAnimationOnce("puddle-in");
    }

    void holdAnimals(float dt) {
        for (const Ref<Animal>& animal : glued) {
            if (animal) animal->actions->SlowDown(wadingPace);
        }
        // Once this animation plays, Update no longer comes here, so drying glue slows nobody.
        if ((lifeTime -= dt) <= 0) sprite->PlayAnimationOnce(dryingUp);
    }

    Name state = drop;
    /// Where a saved puddle lay.
    Vec2 place;
    float fallSpeed = 80;
    float lifeTime = stickyTime;
    bool stopped = false;
    /// An animal is listed once for each piece of its body in the puddle.
    std::vector<Ref<Animal>> glued;
};

template struct Kind<Glue>;

}  // namespace qalam
