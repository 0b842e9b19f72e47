#include "game/Indicator.h"

#include "engine/display/Stage.h"
#include "game/Camera.h"
#include "game/Game.h"
#include "game/entities/Entity.h"
#include "libs/Images.h"

namespace qalam {
namespace {

constexpr float rightX = 950;
constexpr float leftX = 190;
constexpr float lowestY = 550;
constexpr float rowHeight = 65;
/// Wide enough that the hunger alert beside a pointer stays clear of the pointer in the next column.
constexpr float columnWidth = 120;
/// More would hide the world; the animals beyond are found by looking around.
constexpr int mostColumns = 2;
/// Above this, under the top of the screen, lie the map of the levels and the exit button.
constexpr float buttonBand = 100;
constexpr float halfHeight = 32;

/// The rows that a column holds from the lowest up to the band of buttons, on this screen.
int rowsPerColumn(const Viewport& viewport) {
    return std::max(1, static_cast<int>((lowestY - halfHeight - viewport.Top() - buttonBand) / rowHeight) + 1);
}

}  // namespace

Indicator::Indicator(Entity& animal) : animal(animal), group(animal.game.uiGroup.Add<Group>()) {
    const Images& images = animal.game.context.images;
    images.load(*group, "indicator-new", {58, 64})->SetX(20);
    images.loadCropped(*group, animal.data.image, {52, 42}).SetX(-13);
    // A tall stack of pointers must not cover the buttons.
    group->ToBack();
    group->onTouch = [&animal](const TouchEvent& touch) {
        if (touch.IsTap()) animal.game.GetCamera().Focus(animal);
        return touch.IsTap();
    };
    Hide();
}

void Indicator::Update(float dt) {
    if (alertTime >= 0 && (alertTime -= dt) < 0) alert.Remove();
}

// Pointers that would rise under the buttons or off the screen start another column, further in.
void Indicator::Show(int side, int place) {
    const int rows = rowsPerColumn(animal.game.context.stage.viewport);
    if (shownAt == Place{side, place, rows}) return;
    shownAt = Place{side, place, rows};
    const auto row = static_cast<float>(place % rows);
    const auto column = static_cast<float>(place / rows);
    group->isVisible = place < rows * mostColumns;
    group->scale.x = static_cast<float>(side);
    group->SetPosition(
        {side > 0 ? rightX - columnWidth * column : leftX + columnWidth * column, lowestY - rowHeight * row});
}

void Indicator::ShowAlert() {
    alert = *animal.game.context.images.load(*group, "icon-alert", {24, 60});
    alert->SetX(-60);
    alertTime = 2;
}

}  // namespace qalam
