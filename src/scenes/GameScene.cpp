/*
 * Builds a player's data, game and letter panel on entry, runs the game and panel each frame, and
 * takes all three down on exit. Each is built from the one before, so they are destroyed in
 * reverse. The world is loaded once all of them stand, and saved before any of them goes.
 */
#include "scenes/GameScene.h"

#include "engine/system/Device.h"
#include "game/Camera.h"
#include "game/statemanager.h"
#include "libs/Analytics.h"
#include "libs/SoundPlayer.h"

namespace qalam {

void GameScene::Enter(Group& view, const SceneParameters& parameters) {
    data.emplace(parameters.player, context.storage, context.random, context.soundPlayer, context.blockTypes,
                 context.alphabet);
    context.soundPlayer.SetLanguage(parameters.language.Text());
    game.emplace(context, *data, memory, view);
    menu.emplace(*game, glyphs);
    game->Enter(*menu);
    menu->SetIcons(data->GetStartBlocks());
    statemanager::Load(*game);
}

void GameScene::Exit() {
    menu->Exiting();
    game->Exiting();
    statemanager::SaveGame(*game);
    game->Exit();
    menu.reset();
    game.reset();
    data.reset();
}

void GameScene::OnFrame(double time) {
    game->Update(time);
    menu->Update(time);
}

bool GameScene::OnKey(const KeyEvent& event) {
    if (!event.IsBack()) return false;
    // Passes on the level in view, so that the statistics open at it.
    context.scenes.GoTo(scenes::stats, {.player = data->CurrentPlayer(), .level = game->GetCamera().VisibleLevel()});
    return true;
}

void GameScene::OnSystem(SystemEvent event) {
    // A suspended app may be ended without reaching Exit, so the world is saved here as well.
    if (event != SystemEvent::resume && context.device.platform != Platform::simulator) statemanager::SaveGame(*game);
}

void GameScene::OnUnhandledError(const char* message) {
    context.analytics.logEvent("error", {{"message", std::string_view(message)}});
}

}  // namespace qalam
