#include "game/weather/Lightning.h"

#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "game/Game.h"
#include "libs/SoundPlayer.h"
#include "libs/sprite/Sprites.h"

namespace qalam {
namespace {

constexpr float flashTime = 500;
constexpr float strikeBrightness = 1.4F;
constexpr int shortestPause = 8;
constexpr int longestPause = 14;

/// The bolt's size on a screen of `referenceHeight`; it grows with the screen, so that it always spans it.
constexpr Vec2 boltSize{166, 600};
constexpr float referenceHeight = 575;
constexpr Vec2 leftmostStrike{400, 355};
constexpr int strikeSpread = 224;

/// Dark for the first third, and then a sawtooth.
float flicker(float fraction) {
    constexpr float toothLength = 60;
    return fraction < 1.0F / 3 ? 1 : Modulo(fraction * flashTime / toothLength, 1);
}

}  // namespace

void Lightning::Create() {
    const Vec2 size = boltSize * (context.stage.viewport.Height() / referenceHeight);
    bolt = context.sprites.LoadSprite(*group, "art/lightning.json", size, "strike");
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
    brightening = strikeBrightness;
    context.soundPlayer.PlayOnce("thunder");
    bolt->MoveTo(leftmostStrike + Vec2{random.Whole(1, strikeSpread), 0});
    const bool mirrored = random.Int(1, 10) > 5;
    bolt->GetDisplayObject()->scale.x = mirrored ? -1 : 1;
    bolt->PlayAnimationOnce("strike");
    strikeTimer = random.Whole(shortestPause, longestPause);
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
