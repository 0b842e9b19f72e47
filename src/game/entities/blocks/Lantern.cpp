/*
 * Separates the decision from the picture. followTheClock and Clicked choose a mood and a
 * targetGlow through light, while showGlow moves the visible glow towards that target on each
 * update. A running toggleTime keeps the clock from overruling a tap.
 */
#include "game/Game.h"
#include "game/TimeOfDay.h"
#include "game/entities/Kind.h"
#include "game/entities/Sticky.h"
#include "libs/Images.h"

namespace qalam {

/// Glows at night and flickers in the rain. A tap switches it over for a few seconds.
class Lantern final : public Sticky {
public:
    using Sticky::Sticky;

    void Clicked() override {
        light(mood != moods::on);
        // Each tap starts the full time again, after which the clock decides once more.
        toggleTime.Start(switchedTime);
    }

    void Update(Step step) override {
        showGlow(step.dt);
        Sticky::Update(step);
    }

private:
    static constexpr float switchedTime = 4;
    static constexpr float fullGlow = 0.6F;
    static constexpr float dimGlow = 0.4F;
    static constexpr float glowRate = 5;
    static constexpr Hour lightingHour = 19;
    static constexpr int flickerChance = 30;
    static constexpr Vec2 glowSize{400, 400};

    void CreateInteractions() override { interaction.AddBehaviour(&Lantern::followTheClock, 1); }

    void followTheClock(Step step) {
        if (toggleTime) {
            toggleTime.Tick(step.dt);
            return;
        }
        // The night spans midnight, so it is two ranges joined by "or": 23 passes the first test,
        // and the small hours pass the second.
        light(step.hour > lightingHour || step.hour < TimeOfDay::dawn);
        // This must follow light, which resets targetGlow to its full value. A flicker therefore
        // dims the target only until the next run.
        if (step.IsRaining() && mood == moods::on && random.Int(1, 100) < flickerChance) targetGlow = dimGlow;
    }

    void light(bool on) {
        mood = on ? moods::on : moods::off;
        targetGlow = on ? fullGlow : 0;
    }

    void showGlow(float dt) {
        if (!glow) {
            glow = *game.context.images.load(*group, "glow", glowSize);
            glow->blendMode = BlendMode::add;
            glow->alpha = 0;
        }
        glow->SetPosition(Position());
        // Covers a share of the remaining gap, so changes fade in and out. With dt 0.02 the share
        // is a tenth: from 0 towards 0.6, the first step gives 0.06.
        glow->alpha += (targetGlow - glow->alpha) * dt * glowRate;
        glow->ToFront();
    }

    Owned<DisplayObject> glow;
    float targetGlow = 0;
    Countdown toggleTime;
};

template struct Kind<Lantern>;

}  // namespace qalam
