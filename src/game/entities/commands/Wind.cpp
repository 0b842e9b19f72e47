#include "game/Background.h"
#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Swarm.h"

namespace qalam {

/// A gust that whirls leaves across the screen, bends the vines and the rain, and pushes whatever reacts to wind.
class Wind final : public Entity {
public:
    using Entity::Entity;

    void Display(Group& parent, bool /*isNew*/) override {
        SetSprite(leaves.Gather(parent));
        for (int i = 0; i < leafCount; ++i) scatter(leaves.Add("leaf", leafSize));
        blowLeaves();
    }

    void SetGame() override { tellWhoReacts(this); }
    void Loaded() override { blowLeaves(); }

    void Update(Step step) override {
        destroy = (time += step.dt) > data.weatherTime;
        if (destroy) return tellWhoReacts(nullptr);
        game.GetBackground().SetWind(meanWind + gustiness * std::sin(5 * step.hour));
        blowLeaves();
    }

    void Persist(Archive& archive) override {
        Entity::Persist(archive);

        archive("time", time, 0, data.weatherTime);
    }

private:
    static constexpr int leafCount = 60;
    static constexpr Vec2 leafSize{20, 15};
    static constexpr float leafSpeed = 300;
    static constexpr int slowestSpin = 50;
    /// Degrees; each leaf starts out turned a little further than the one before.
    static constexpr float firstTilt = 50;
    static constexpr int whirl = 100;
    static constexpr float meanWind = 15;
    static constexpr float gustiness = 8;

    // A leaf whirls because it turns about a point well outside itself.
    void scatter(Swarm::Member& leaf) {
        DisplayObject& shown = leaf.Shown();
        shown.SetPosition({random.Whole(-1500, -512), random.Whole(-384, 384)});
        shown.scale = Vec2{1, 1} * (1 + static_cast<float>(leaf.number) / 40);
        shown.pivot = Vec2{random.Whole(-whirl, whirl), random.Whole(-whirl, whirl)} / shown.scale.x;
    }

    void blowLeaves() {
        object->SetPosition({contentWidth / 2 + time * leafSpeed, contentHeight / 2});
        for (Swarm::Member& leaf : leaves.members) {
            const auto number = static_cast<float>(leaf.number);
            leaf.Shown().SetRotation((1 + number / 40) * firstTilt + time * (number + slowestSpin));
        }
    }

    void tellWhoReacts(Entity* wind) {
        game.EffectEntities([wind](Entity& entity) {
            if (entity.Is(classes::reactsToWind)) entity.ReactToWind(wind);
        });
    }

    Swarm leaves{*this};
    float time = 0;
};

template struct Kind<Wind>;

}  // namespace qalam
