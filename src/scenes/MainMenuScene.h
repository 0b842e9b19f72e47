#pragma once

#include <memory>

#include "engine/system/Scene.h"
#include "game/Context.h"

namespace qalam {

class MainMenu;

/// The first screen and the hub: it leads to each player's game and statistics.
class MainMenuScene final : public Scene<SceneParameters> {
public:
    explicit MainMenuScene(Context& context);
    ~MainMenuScene() override;

    void Enter(Group& view, const SceneParameters& parameters) override;
    void Exit() override;
    void OnFrame(double time) override;
    void OnSystem(SystemEvent event) override;

private:
    Context& context;
    std::unique_ptr<MainMenu> menu;
};

}  // namespace qalam
