#pragma once

#include "engine/system/SceneManager.h"
#include "game/Game.h"
#include "game/WorldMemory.h"
#include "menu/LetterPanel.h"
#include "userdata/UserData.h"

namespace qalam {

/// One visit of one player to the world: loads it, runs it beside the letter panel, and saves it.
class GameScene final : public Scene<SceneParameters> {
public:
    explicit GameScene(Context& context) : context(context), glyphs(context.storage), memory(context) {}

    void Enter(Group& view, const SceneParameters& parameters) override;
    void Exit() override;
    void OnFrame(double time) override;
    bool OnKey(const KeyEvent& event) override;
    void OnSystem(SystemEvent event) override;
    void OnUnhandledError(const char* message) override;

    Game& GetGame() { return *game; }
    LetterPanel& GetPanel() { return *menu; }

private:
    Context& context;
    const GlyphTemplates glyphs;
    WorldMemory memory;
    std::optional<UserData> data;
    std::optional<Game> game;
    std::optional<LetterPanel> menu;
};

}  // namespace qalam
