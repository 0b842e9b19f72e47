#pragma once

#include "engine/system/SceneManager.h"
#include "game/Game.h"
#include "game/Menu.h"
#include "game/WorldMemory.h"
#include "userdata/UserData.h"

namespace qalam {

/// One visit of one player to the world: loads it, runs it beside the letter panel, and saves it.
class GameScene final : public Scene<SceneParameters> {
public:
    explicit GameScene(Context& context) : context(context), memory(context) {}

    void Enter(Group& view, const SceneParameters& parameters) override;
    void Exit() override;
    void OnFrame(double time) override;
    bool OnKey(const KeyEvent& event) override;
    void OnSystem(SystemEvent event) override;
    void OnUnhandledError(const char* message) override;

    Game& GetGame() { return *game; }

private:
    /// Holds the offers until the letter panel takes its place.
    struct Offers final : Menu {
        void Display(bool) override {}
        std::vector<BlockOffer> GetIconList() const override { return offers; }
        void SetIcons(std::vector<BlockOffer> icons) override { offers = std::move(icons); }
        bool ToggleClickToSpawn() override { return false; }
        void AnimatePenOnce(Name) override {}
        void SetPenTarget(Vec2) override {}

        std::vector<BlockOffer> offers;
    };

    Context& context;
    WorldMemory memory;
    std::optional<UserData> data;
    std::optional<Game> game;
    std::optional<Offers> menu;
};

}  // namespace qalam
