#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Swarm.h"
#include "game/entities/effects/Traveller.h"

namespace qalam {

/// A swarm that hops across the world and scares the animals that it passes. Each one can be squashed.
class Grasshopper final : public Traveller {
public:
    using Traveller::Traveller;

    void Display(Group& parent, bool /*isNew*/) override {
        SetSprite(swarm.Gather(parent));
        swarm.AddAnimals("art/grasshopper.json", {40, 20}, "flight", [this](Swarm::Member& hopper) {
            hopper.Shown().SetPosition({swarm.layout.Whole(1, spread), swarm.layout.Whole(1, spread)});
            hopper.Shown().onTouch = [this, &hopper](const TouchEvent& touch) { return touched(hopper, touch); };
        });
    }

    void Update(Step step) override {
        destroy = swarm.members.empty();
        if (destroy) return;
        swarm.DropLeavers();
        Travel(step.dt);
        swarm.Hover(lifeTime, step.dt);
        FrightenAnimalsBelow();
    }

private:
    static constexpr int spread = 250;
    static constexpr float splatScale = 1.2F;

    // It holds the focus because it will have hopped away from under the finger by the time that lifts.
    bool touched(Swarm::Member& hopper, const TouchEvent& touch) {
        TouchRouter& touches = game.context.stage.touches;
        DisplayObject& shown = hopper.Shown();
        if (touch.phase == TouchPhase::began && !hopper.leaving) touches.SetFocus(shown);
        if (touches.Focus() != &shown) return false;
        if (touch.IsOver()) touches.ReleaseFocus(shown);
        if (touch.IsTap()) {
            hopper.leaving = true;
            SpawnSplat(shown.ContentPosition(), shown.ScaledSize() * splatScale);
        }
        return true;
    }

    Swarm swarm{*this};
};

template struct Kind<Grasshopper>;

}  // namespace qalam
