#include "game/Indicator.h"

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

void Indicator::Show(int side, int row) {
    group->isVisible = true;
    group->scale.x = static_cast<float>(side);
    group->SetPosition({side > 0 ? rightX : leftX, lowestY - rowHeight * static_cast<float>(row)});
}

void Indicator::ShowAlert() {
    alert = *animal.game.context.images.load(*group, "icon-alert", {24, 60});
    alert->SetX(-60);
    alertTime = 2;
}

}  // namespace qalam
