#include "game/entities/commands/Command.h"

namespace qalam {

/// Clears the sky when the weather that was spawned with it has lasted its time.
class Weather final : public Command {
public:
    using Command::Command;

    void Update(Step step) override {
        destroy = (time += step.dt) > data.weatherTime;
        if (destroy) game.SetWeather(weathers::clear);
    }

    void Persist(Archive& archive) override {
        Command::Persist(archive);
        archive("time", time, 0, data.weatherTime);
    }

private:
    float time = 0;
};

template struct Kind<Weather>;

}  // namespace qalam
