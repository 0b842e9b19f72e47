/*
 * Spreads sixty bubbles below the screen and lets them rise until each has been popped or has left
 * at the top; the effect ends with the last one.
 */
#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Swarm.h"

namespace qalam {

/// Bubbles that drift up the screen, each at its own speed, and pop at a touch.
class Soapbubbles final : public Effect {
public:
    using Effect::Effect;

    void SetGame() override {
        SetSprite(cloud.Gather(game.uiGroup));
        for (int i = 0; i < bubbleCount; ++i) {
            Swarm::Member& bubble = cloud.Add(data.filename, bubbleSize);
            bubble.Shown().SetPosition({random.Whole(-margin, static_cast<int>(contentWidth) + margin), startY()});
            // The handler holds a reference to its bubble, so `members` must not move its elements
            // as others are added or dropped.
            bubble.Shown().onTouch = [this, &bubble](const TouchEvent& touch) {
                if (touch.phase == TouchPhase::began) pop(bubble);
                return false;
            };
        }
    }

    void Update(Step step) override {
        time += step.dt;
        for (Swarm::Member& bubble : cloud.members) {
            DisplayObject& shown = bubble.Shown();
            // From 99 units a second for the first bubble down to 40 for the last, which draws the
            // cloud apart.
            const auto risingSpeed = static_cast<float>(topSpeed - bubble.number);
            // Height is worked out afresh from the saved time, while the sideways drift adds up
            // from the last position.
            shown.SetPosition({shown.X() + step.dt * random.Whole(-drift, drift), startY() - time * risingSpeed});
            bubble.leaving |= shown.Y() < -margin;
        }
        // Leavers are only marked in the loop and removed after it, so the loop never loses the
        // element it stands on.
        cloud.DropLeavers();
        destroy = cloud.members.empty();
    }

    void Persist(Archive& archive) override {
        Effect::Persist(archive);

        archive("time", time, 0);
    }

private:
    static constexpr int bubbleCount = 60;
    static constexpr Vec2 bubbleSize{30, 30};
    static constexpr int margin = 50;
    static constexpr float startingDepth = 32;
    static constexpr int topSpeed = 100;
    static constexpr int drift = 10;

    float startY() const { return game.context.stage.viewport.Bottom() + startingDepth; }

    void pop(Swarm::Member& bubble) {
        // A bubble already on its way out makes no second sound.
        if (!std::exchange(bubble.leaving, true)) game.context.soundPlayer.PlayOnce("pop");
    }

    Swarm cloud{*this};
    float time = 0;
};

template struct Kind<Soapbubbles>;

}  // namespace qalam
