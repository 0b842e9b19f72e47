#include "game/Background.h"
#include "game/entities/commands/Command.h"

namespace qalam {

/// Hurries the clock on to late morning, when the moon slides across the sun.
class Eclipse final : public Command {
public:
    using Command::Command;

    void SetGame() override {
        game.GoToTime(lateMorning);
        game.GetBackground().sky.Eclipse();
    }

    void Update(Step /*step*/) override { destroy = true; }

private:
    static constexpr Hour lateMorning = 11;
};

template struct Kind<Eclipse>;

}  // namespace qalam
