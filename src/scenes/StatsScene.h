#pragma once

#include <memory>

#include "engine/system/Scene.h"
#include "game/Context.h"

namespace qalam {

class StatsScreen;
class UserData;

/// Shows one player's progress, starting on the page of a level. The back key leads to the main menu.
class StatsScene final : public Scene<SceneParameters> {
public:
    explicit StatsScene(Context& context);
    ~StatsScene() override;

    void Enter(Group& view, const SceneParameters& parameters) override;
    void Exit() override;
    void OnFrame(double time) override;
    bool OnKey(const KeyEvent& event) override;

private:
    Context& context;
    std::unique_ptr<UserData> data;
    std::unique_ptr<StatsScreen> screen;
};

}  // namespace qalam
