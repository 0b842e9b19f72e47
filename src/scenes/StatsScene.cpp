/*
 * Loads one player's data, shows it on the statistics screen, and goes back to the main menu on a
 * back key. The screen is built from the data, so the data is made first and destroyed after it. A
 * random draw decides whether an advert is shown once the screen is built.
 */
#include "scenes/StatsScene.h"

#include "engine/system/SceneManager.h"
#include "libs/Adverts.h"
#include "libs/SoundPlayer.h"
#include "stats/StatsScreen.h"
#include "userdata/UserData.h"

namespace qalam {
namespace {

constexpr int advertFrom = 50;

}  // namespace

StatsScene::StatsScene(Context& context) : context(context) {
    context.adverts.SetUp(scenes::stats);
}

StatsScene::~StatsScene() = default;

void StatsScene::Enter(Group& view, const SceneParameters& parameters) {
    data = std::make_unique<UserData>(parameters.player, context.storage, context.random, context.soundPlayer,
                                      context.blockTypes, context.alphabet);
    context.soundPlayer.PlayAmbience("title");
    // A visit from the game brings the level that was in view; without one, the screen opens at
    // level 1.
    screen = std::make_unique<StatsScreen>(context, view, *data, parameters.level.value_or(1));
    if (context.random.Int(0, 100) >= advertFrom) {
        context.adverts.Show();
        Log("Showing Interstitial statistic");
    }
}

void StatsScene::Exit() {
    screen.reset();
    data.reset();
    context.adverts.ClearCache();
}

void StatsScene::OnFrame(double /*time*/) {
    // Advances by a fixed step, whatever time the frame reports.
    screen->Update(updateStep);
}

bool StatsScene::OnKey(const KeyEvent& event) {
    Log("KEY {} {}", event.phase == KeyPhase::up ? "up" : "down", event.name.Text());
    if (event.IsBack()) context.scenes.GoTo(scenes::mainmenu);
    return event.IsBack();
}

}  // namespace qalam
