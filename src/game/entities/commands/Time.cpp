#include "game/entities/commands/Command.h"

namespace qalam {

/// Hurries the clock on to the record's hour.
class Time final : public Command {
public:
    using Command::Command;

    void SetGame() override {
        game.GoToTime(data.targetTime);
        destroy = true;
    }
};

template struct Kind<Time>;

}  // namespace qalam
