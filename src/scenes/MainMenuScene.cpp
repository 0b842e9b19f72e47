/*
 * Runs the main menu, which lives from Enter to Exit and gets the frames in between. A random draw
 * on each entry decides whether an advert is shown before the menu is built.
 */
#include "scenes/MainMenuScene.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/system/Device.h"
#include "libs/Adverts.h"
#include "libs/SoundPlayer.h"
#include "mainmenu/MainMenu.h"

namespace qalam {
namespace {

constexpr int advertBelow = 50;

}  // namespace

MainMenuScene::MainMenuScene(Context& context) : context(context) {
    context.adverts.SetUp(scenes::mainmenu);
}

// Defined here, where MainMenu is a complete type, because unique_ptr needs that to delete it.
MainMenuScene::~MainMenuScene() = default;

void MainMenuScene::Enter(Group& view, const SceneParameters& /*parameters*/) {
    Log("entered menu!");
    Log("Enter Main Menu");
    // A draw of 49 shows an advert, and a draw of 50 does not.
    if (context.random.Int(0, 100) < advertBelow) {
        context.adverts.Show();
        Log("Showing Interstitial main menu ");
    }
    context.soundPlayer.PlayAmbience("title");
    menu = std::make_unique<MainMenu>(context, view);
}

void MainMenuScene::Exit() {
    menu->Exit();
    menu.reset();
}

void MainMenuScene::OnFrame(double time) {
    menu->OnFrame(time);
}

// A language chosen just before the device sends the game away is kept, as the world is.
void MainMenuScene::OnSystem(SystemEvent event) {
    if (event != SystemEvent::resume && context.device.platform != Platform::simulator) menu->SaveLanguage();
}

}  // namespace qalam
