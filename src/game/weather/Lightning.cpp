#include "game/weather/Lightning.h"

#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "game/Game.h"
#include "libs/SoundPlayer.h"
#include "libs/sprite/Sprites.h"

namespace qalam {
namespace {

constexpr float flashTime = 500;

/// Dark for the first third, and then a sawtooth.
float flicker(float fraction) {
    constexpr float toothLength = 60;
    return fraction < 1.0F / 3 ? 1 : Modulo(fraction * flashTime / toothLength, 1);
}

}  // namespace

void Lightning::Create() {
    const float size = context.stage.viewport.Height() / 575;
    bolt = context.sprites.LoadSprite(*group, "art/lightning.json", Vec2{166, 600} * size, "strike");
    bolt->SetLoop(false);
    flash = group->Add<Rectangle>(Rect{0, 0, contentWidth, contentHeight});
    flash->alpha = 0;
}

void Lightning::Update(float dt) {
    brightening = 1;
    // The flash is held dark while the bolt shows, which also spares young eyes its strobing.
    bolt->GetDisplayObject()->isVisible = bolt->Animating();
    flash->isVisible = !bolt->Animating();
    if (bolt->Animating()) {
        bolt->Update(dt);
    } else if (strikeTimer > 0) {
        strikeTimer -= dt;
    } else {
        strike();
    }
}

void Lightning::strike() {
    Random& random = context.random;
    if (game) game->FrightenAnimals();
    brightening = 1.4F;
    context.soundPlayer.PlayOnce("thunder");
    bolt->MoveTo({400 + random.Whole(1, 224), 355});
    bolt->GetDisplayObject()->scale.x = random.Int(1, 10) > 5 ? -1 : 1;
    bolt->PlayAnimationOnce("strike");
    strikeTimer = random.Whole(8, 14);
    flash->alpha = 1;
    flash->TransitionTo({.time = flashTime, .alpha = 0, .easing = flicker});
}

void Lightning::Move(float dx) {
    if (bolt) bolt->GetDisplayObject()->Translate({dx, 0});
}

void Lightning::Destroy() {
    bolt.reset();
    WeatherEffect::Destroy();
}

}  // namespace qalam
