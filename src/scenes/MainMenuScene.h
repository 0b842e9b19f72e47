#pragma once

#include "engine/system/SceneManager.h"
#include "game/Context.h"

namespace qalam {

/// The first screen: a tap starts the first player's game.
class MainMenuScene final : public Scene<SceneParameters> {
public:
    explicit MainMenuScene(Context& context) : context(context) {}

    void Enter(Group& view, const SceneParameters& parameters) override;
    void Exit() override {}

private:
    Context& context;
};

}  // namespace qalam
