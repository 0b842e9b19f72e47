/*
 * Gives the mosquito weak wings and three flight behaviours, with none for perching; Fly inherits
 * them all.
 */
#include "game/entities/flyers/Mosquito.h"

namespace qalam {

void Mosquito::CreateInteractions() {
    Hatch({.flyPower = 10, .maxSpeed = 30});
    interaction.AddBehaviour(flyer::FindTarget, 20);
    interaction.AddBehaviour(flyer::HandleFlying, 80);
    interaction.AddBehaviour(flyer::Fly, 120);
}

template struct Kind<Mosquito>;

}  // namespace qalam
