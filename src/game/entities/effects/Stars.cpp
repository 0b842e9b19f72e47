#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Swarm.h"

namespace qalam {

/// Brings on the night, and twinkles around the moon until dawn.
class Stars final : public Effect {
public:
    using Effect::Effect;

    void Display(Group& parent, bool /*isNew*/) override {
        SetSprite(field.Gather(parent));
        object->alpha = 0;
        for (Twinkle& twinkle : twinkles) {
            DisplayObject& star = field.Add("star", {20, 20}).Shown();
            star.SetPosition(fitToSky({field.layout.Whole(-spread, spread), field.layout.Whole(-spread, spread)}));
            twinkle = {.brightness = field.layout.Whole(20, 100) / 120,
                       .blinkTime = field.layout.Whole(1, 10000) / 100};
            star.scale = Vec2{1, 1} * (twinkle.brightness + 0.5F);
        }
    }

    void SetGame() override { game.GoToNight(); }

    void Update(Step step) override {
        for (Swarm::Member& star : field.members) star.Shown().alpha = shine(twinkles[star.number - 1], step.dt);
        object->alpha = darkness(step.hour);
        starsShown |= step.hour > 20 && step.hour < 23;
        destroy = starsShown && step.hour >= 3 && step.hour < 5;
    }

    void Persist(Archive& archive) override {
        Effect::Persist(archive);
        archive("starsShown", starsShown);
    }

private:
    static constexpr int spread = 500;

    struct Twinkle {
        float brightness;
        /// Seconds until the star dims; below 0 while it does.
        float blinkTime;
    };

    /// A wide screen shows only a strip of the sky, so there the field is pressed into a band that is level at
    /// midnight.
    Vec2 fitToSky(Vec2 place) const {
        constexpr float turnAtMidnight = 120;
        const float shown = game.context.stage.viewport.Height() / contentHeight;
        const Vec2 pressed = Affine::From({}, turnAtMidnight, {1, 1}).Map(place) * Vec2{1, shown * shown};
        return Affine::From({}, -turnAtMidnight, {1, 1}).Map(pressed);
    }

    /// Rises from 21 to 23, and falls from 1 to 3.
    static float darkness(Hour hour) { return std::clamp(hour > 12 ? (hour - 21) / 2 : (3 - hour) / 2, 0.0F, 1.0F); }

    float shine(Twinkle& twinkle, float dt) {
        twinkle.blinkTime -= dt;
        if (twinkle.blinkTime < -twinkle.brightness) twinkle.blinkTime = random.Whole(100, 1000) / 200;
        return twinkle.brightness + std::min(0.0F, twinkle.blinkTime);
    }

    Swarm field{*this};
    std::array<Twinkle, 40> twinkles{};
    bool starsShown = false;
};

template struct Kind<Stars>;

}  // namespace qalam
