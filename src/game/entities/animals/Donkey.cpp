/*
 * The back eye picks a block, the strike is started against it, and landKick throws it and sends
 * the donkey off at a sprint. The choice travels through AI.kickable, which noticeBlockBehind
 * fills and startKick reads. A click starts the same strike without a victim.
 */
#include "game/behaviour/Strike.h"
#include "game/entities/Sticky.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Kicks the blocks that stand behind it, and trots off.
class Donkey final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override {
        // A click that wakes the donkey starts no kick. A clicked kick names no block, which
        // landKick allows for by skipping the throw.
        if (!WakeIfAsleep()) kick.Start(nullptr, windUp);
    }

private:
    static constexpr float windUp = 0.5F;
    static constexpr float reach = 70;
    static constexpr float restingSpeed = 20;
    static constexpr Vec2 kickImpulse{-25, -25};
    static constexpr float trottingSprint = 2;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping, sets::Peaceful);
        interaction.AddReaction(classes::block, &Donkey::noticeBlockBehind, 50);
        interaction.AddBehaviour(&Donkey::startKick, 70);
        interaction.AddBehaviour(kick, 70);
        SetMaxSpeed(50);
    }

    void noticeBlockBehind(const Sighting& seen) {
        Entity& block = seen.other;
        // A block at a distance of exactly 70 is already out of reach, and no new one is chosen
        // while the kick has a victim.
        if (seen.source != eyes::back || kick.HasVictim() || DistanceInX(block.X()) >= reach) return;
        if (block.speed.x >= restingSpeed || block.speed.y >= restingSpeed) return;
        AI.kickable = block;
        Sticky::Loosen(block);
    }

    void startKick() {
        if (AI.kickable) kick.Start(AI.kickable.Get(), windUp);
    }

    void landKick(Entity* block) {
        if (block) actions->Throw(*block, Forward(kickImpulse));
        actions->Sprint(trottingSprint);
    }

    Strike kick{*this, {"backkick", classes::block, "kickBlock"}, [this](Entity* block) { landKick(block); }};
};

template struct Kind<Donkey>;

}  // namespace qalam
