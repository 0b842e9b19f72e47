/*
 * Derives everything from quakeTime: powerAt turns it into a strength, which shakes the camera
 * directly and lifts the ground only above joltingPower. Jolts also keep the animals from resting,
 * and that lasts until Calm. End, inherited from Tremor, lowers the ground itself, so Calm has
 * only the camera and the animals to restore.
 */
#include "game/Camera.h"
#include "game/entities/Animal.h"
#include "game/entities/commands/Tremor.h"
#include "libs/SoundPlayer.h"

namespace qalam {

/// Shakes the camera and jolts the ground, and nobody sleeps through it.
class EarthQuake final : public Tremor {
public:
    using Tremor::Tremor;

    void Initialize() override { game.context.soundPlayer.PlayOnce("earthquake"); }

    void Update(Step step) override {
        if ((quakeTime += step.dt) > duration) return End();
        sprite->Update(step.dt);
        const float power = powerAt(quakeTime);
        game.GetCamera().offsetY(-cameraShake * power);
        if (power > joltingPower) {
            // Only the excess counts: a power of 0.9 lifts the ground by 0.2 * 350 = 70, and the
            // full 1 by 105.
            jolt((power - joltingPower) * liftPerPower);
        } else {
            game.GetLevel().LiftGround(0);
        }
    }

    void Persist(Archive& archive) override {
        Tremor::Persist(archive);
        archive("quakeTime", quakeTime, 0, duration);
    }

private:
    static constexpr float duration = 7;
    static constexpr float joltingPower = 0.7F;
    static constexpr float liftPerPower = 350;
    static constexpr float cameraShake = 5;

    /// An erratic number from 0 to 1.
    static float powerAt(float time) {
        const float v = 25 * time;
        // Squaring v makes the swings quicker as time goes on, and the cut at zero leaves quiet
        // gaps between them.
        return std::max(0.0F, std::cos(v * v) * std::sin(5 * v * std::cos(v)));
    }

    void jolt(float height) {
        Level& level = game.GetLevel();
        // While a jolt lasts the ground may rise but not sink; it drops when the power falls back
        // to the threshold.
        level.LiftGround(std::max(level.GroundLift(), height));
        letAnimalsRest(false);
        game.FrightenAnimals(true);
    }

    void Calm() override {
        game.GetCamera().offsetY(0);
        letAnimalsRest(true);
    }

    void letAnimalsRest(bool mayRest) {
        game.EffectAnimals([mayRest](Animal& animal) { animal.ReactToEarthquake(mayRest); });
    }

    float quakeTime = 0;
};

template struct Kind<EarthQuake>;

}  // namespace qalam
