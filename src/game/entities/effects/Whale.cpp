/*
 * Alternates between swimming and a fountain, with the name of the sprite's current animation as
 * the only record of which it is. While the fountain plays, the whale neither travels nor counts
 * down to the next one.
 */
#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Seafarer.h"

namespace qalam {

/// Swims along, and stops to spout now and then or when it is tapped.
class Whale final : public Seafarer {
public:
    using Seafarer::Seafarer;

    void Clicked() override { tapped = true; }

    void Update(Step step) override {
        if (sprite->AnimationName() != fountain) {
            swim(step.dt);
        } else if (HasPlayed(*sprite, fountain)) {
            sprite->PlayAnimation("walk");
            spoutTime = random.Whole(shortestDive, longestDive);
        }
        sprite->Update(step.dt);
    }

private:
    static constexpr Name fountain = "fountain";
    static constexpr float swimmingHeight = 140;
    static constexpr int shortestDive = 2;
    static constexpr int longestDive = 5;

    void Show() override { object->SetPosition({point.x, AboveBottom(swimmingHeight)}); }

    void swim(float dt) {
        Travel(dt);
        spoutTime -= dt;
        // The exchange uses up the tap. One that comes during a fountain is kept, and sets off
        // another at the first swim after it.
        if (std::exchange(tapped, false) || spoutTime < 0) sprite->PlayAnimationOnce(fountain);
    }

    float spoutTime = 3;
    bool tapped = false;
};

template struct Kind<Whale>;

}  // namespace qalam
