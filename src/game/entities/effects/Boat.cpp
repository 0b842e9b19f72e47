#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Seafarer.h"

namespace qalam {

/// Sails along, bobbing and rocking, and leaps out of the water when it is tapped.
class Boat final : public Seafarer {
public:
    using Seafarer::Seafarer;

    void MoveTo(Vec2 position) override { Seafarer::MoveTo(position - Vec2{contentWidth / 4, 0}); }
    void Clicked() override { jumpSpeed = -leap; }

    void Update(Step step) override {
        const bool isLowInTheWater = depth >= deepestBob;
        depth += swell(lifeTime - bobLag) * bobSpeed + jumpSpeed.value_or(0);
        if (jumpSpeed) *jumpSpeed += gravity * step.dt;
        if (isLowInTheWater) resurface(step.dt);
        sprite->Update(step.dt);
        Travel(step.dt);
    }

    void Persist(Archive& archive) override {
        Seafarer::Persist(archive);
        archive("depth", depth, -levelWidth, 10 * leap);
        archive("jumpSpeed", jumpSpeed, -leap, 10 * leap);
    }

private:
    static constexpr float restHeight = 60;
    static constexpr float deepestBob = 10;
    static constexpr float rockingAngle = 4;
    /// Seconds by which the bobbing trails the rocking.
    static constexpr float bobLag = 0.2F;
    /// Units a second.
    static constexpr float buoyancy = 40;
    // In units an update; a jump gains `gravity` of them each second.
    static constexpr float bobSpeed = 0.3F;
    static constexpr float leap = 20;
    static constexpr float gravity = 50;

    static float swell(float time) { return std::sin(3 * time); }

    void Show() override {
        object->SetPosition({point.x, AboveBottom(restHeight) + depth});
        object->SetRotation(swell(lifeTime) * rockingAngle);
    }

    void resurface(float dt) {
        if (jumpSpeed > 0.0F) {
            jumpSpeed.reset();
            game.context.soundPlayer.PlayOnce("splash");
            game.EmitSound("splash", object->ContentPosition());
        }
        if (!jumpSpeed) depth = std::max(0.0F, depth - buoyancy * dt);
    }

    /// How far it lies below its rest line.
    float depth = 0;
    std::optional<float> jumpSpeed;
};

template struct Kind<Boat>;

}  // namespace qalam
