/*
 * Builds the map buttons, the corner buttons and the options panel under one group, and passes
 * updates on to the map buttons. Touch handlers do the rest: they leave for the stats scene, open
 * or close the panel and flip options. Initialize appends its buttons, so it is meant to run once.
 * Display may come before or after it.
 */
#include "game/UI.h"

#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/system/Device.h"
#include "engine/system/SceneManager.h"
#include "game/Game.h"
#include "libs/Images.h"
#include "userdata/UserData.h"

namespace qalam {
namespace {

constexpr Vec2 firstMapButton{290, 48};
constexpr float mapButtonSpacing = 128;
constexpr float buttonSize = 64;
constexpr float buttonMargin = 10;
constexpr float exitSlack = 30;
constexpr float optionsSize = 190;
constexpr float optionHeight = 54;
constexpr Color optionsGrey{70, 70, 70, 235};
constexpr Color optionOff{255, 60, 60};
constexpr Transition fadeIn{.time = 300, .alpha = 1};

}  // namespace

UI::UI(Game& game) : game(game), buttons(game.uiGroup.Add<Group>()) {}

void UI::Initialize() {
    // Counted from the visible top rather than from y 0. The buttons go right in steps of 128: x
    // is 290, 418, 546 and so on.
    Vec2 position = firstMapButton + Vec2{0, game.context.stage.viewport.Top()};
    for (int level = 1; level <= levelCount; ++level, position.x += mapButtonSpacing) {
        mapButtons.emplace_back(game, buttons, level, position);
    }
    if (game.context.device.platform != Platform::android) addExitButton();
    // If Display has already come, its fade is running or done, and a reset here would hide the
    // interface again.
    if (!display) game.uiGroup.alpha = 0;
}

DisplayObject& UI::addCornerButton(std::string_view image, int row) {
    DisplayObject& button = *game.context.images.load(buttons, image, {buttonSize, buttonSize});
    const float inset = buttonMargin + buttonSize / 2;
    // Rows stack down the right edge, one button and one margin apart. Row 1 starts 74 below the
    // visible top, and its centre lies 42 further down, at 116.
    const float top = game.context.stage.viewport.Top() + static_cast<float>(row) * (buttonSize + buttonMargin);
    button.SetPosition({contentWidth - inset, top + inset});
    return button;
}

void UI::addExitButton() {
    addCornerButton("button-exit", 0).onTouch = [this](const TouchEvent& touch) {
        if (touch.phase != TouchPhase::ended || !touch.StayedWithin(exitSlack)) return false;
        game.context.scenes.GoTo(scenes::stats,
                                 {.player = game.data.CurrentPlayer(), .level = game.data.ActiveLevel()});
        return true;
    };
}

void UI::setOptionsCallbacks(Toggle autospawn, Toggle unlock, Toggle hybrid) {
    if (game.context.device.platform != Platform::simulator) return;
    DisplayObject& button = addCornerButton("button-option", 1);
    Group& panel = buttons.Add<Group>();
    // Places the panel left of its button: the centres are 137 apart, which leaves the margin of
    // 10 between the edges. A third of the panel's size down, their top edges nearly line up.
    panel.SetPosition(button.Position() + Vec2{-(buttonSize + optionsSize) / 2 - buttonMargin, optionsSize / 3});
    panel.Add<Rectangle>(Vec2{optionsSize, optionsSize}, optionsGrey);
    panel.alpha = 0;
    // Makes a handler that sets the panel to one fixed alpha when a touch ends. The button gets
    // the one that shows it, the panel the one that hides it.
    const auto setPanelAlpha = [&panel](float alpha) {
        return [&panel, alpha](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::ended) panel.alpha = alpha;
            return true;
        };
    };
    button.onTouch = setPanelAlpha(1);
    panel.onTouch = setPanelAlpha(0);
    addOption(panel, -1, "autospawn", std::move(autospawn));
    // Wrapped so that the map buttons are refreshed after the option has changed, before the label
    // takes its new colour.
    addOption(panel, 0, "unlock", [this, unlock = std::move(unlock)] {
        const bool on = unlock();
        UpdateMapButtons();
        return on;
    });
    addOption(panel, 1, "hybrid", std::move(hybrid));
}

void UI::addOption(Group& panel, int row, std::string_view label, Toggle toggle) {
    Text& text = panel.Add<Text>(game.context.font, label, TextStyle{.fontSize = 36}, optionOff);
    text.SetY(static_cast<float>(row) * optionHeight);
    text.onTouch = [&text, toggle = std::move(toggle)](const TouchEvent& touch) {
        // The colour follows what the toggle returns, so the label keeps no state of its own.
        if (touch.phase == TouchPhase::ended) text.fill = toggle() ? colors::white : optionOff;
        return true;
    };
}

void UI::Display() {
    display = true;
    game.uiGroup.TransitionTo(fadeIn);
}

void UI::Update(double time) {
    for (MapButton& button : mapButtons) button.Update(time);
}

void UI::UpdateMapButtons() {
    for (MapButton& button : mapButtons) button.Refresh();
}

}  // namespace qalam
