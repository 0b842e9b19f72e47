#include "game/entities/commands/Command.h"

namespace qalam {

/// Hurries the clock on to the evening, when the moon takes the record's phase.
class Moonphase final : public Command {
public:
    using Command::Command;

    void SetGame() override {
        constexpr Hour evening = 18;
        game.GoToTime(evening);
        game.SetNextMoonPhase(data.targetPhase);
        destroy = true;
    }
};

template struct Kind<Moonphase>;

}  // namespace qalam
