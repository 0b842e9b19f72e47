/*
 * Collision records the contacts that begin, and the boing behaviour turns them into sound.
 */
#include "game/entities/Kind.h"
#include "game/entities/Sticky.h"

namespace qalam {

/// Goes "boing" whenever it meets anything, the ground included.
class Rubber final : public Sticky {
public:
    using Sticky::Sticky;

private:
    void CreateInteractions() override { interaction.AddBehaviour(&Rubber::boing, 1); }

    void Collision(const Contact& contact) override {
        if (contact.phase == Contact::Phase::began) collisions.push_back({Of(contact.other), contact.point, true});
    }

    void boing() {
        // Tests only whether there are contacts, so several in one run still make a single sound.
        if (!collisions.empty()) PlaySound("boing");
    }
};

template struct Kind<Rubber>;

}  // namespace qalam
