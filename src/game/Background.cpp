/*
 * Moves and shades everything behind the level once per step. Each update first scrolls the layers
 * against the camera, then lets the sky and the wind advance, hands the fresh wind to the rain,
 * and multiplies the sky's brightness by the weather's darkening into one tint factor. The weather
 * effects are held in the game's memory, so they are started, moved, drawn and destroyed through
 * its list.
 */
#include "game/Background.h"

#include "engine/display/Stage.h"
#include "game/BackgroundLayers.h"
#include "game/Camera.h"
#include "game/Game.h"
#include "game/TimeOfDay.h"
#include "game/WorldMemory.h"
#include "libs/SoundPlayer.h"

namespace qalam {
namespace {

constexpr float screenCentre = contentWidth / 2;
constexpr float firstPieceX = -100;
constexpr float weatherParallax = 1.1F;

}  // namespace

Background::Background(Game& game) : sky(game), game(game), cloudLayer(game.skyGroup.Add<Group>()) {
    for (const BackgroundLayer& plan : LoadBackgroundLayers(game.context.storage)) {
        Group& group = game.skyGroup.Add<Group>();
        layers.push_back({plan.speed, group, group.Add<Group>(), group.Add<Group>()});
        plan.LayOut(game.context.images, layers.back().pieces, {firstPieceX, game.context.stage.viewport.Bottom()});
    }
}

Background::~Background() {
    for (WeatherEffect* effect : game.memory.WeatherEffects()) effect->Destroy();
}

// Clear weather calms the wind, but an explicit strength overrides even that. Other weather
// without a strength keeps the last one.
void Background::SetWeather(const Name& name, bool spawned, std::optional<float> strongestWind) {
    currentWeather = name;
    if (name == weathers::clear) breeze.maxWind = Breeze::calm;
    if (strongestWind) breeze.maxWind = *strongestWind;
    for (WeatherEffect* effect : game.memory.WeatherEffects()) {
        if (effect->Serves(name)) {
            effect->Start(spawned ? &game : nullptr);
        } else {
            effect->Stop();
        }
    }
}

Vec2 Background::Insert(int level, DisplayObject& object, Vec2 point) {
    if (level == 0) {
        sky.AttachToMoon(object);
        return point;
    }
    layers.at(level - 1).attached.Insert(object);
    // Scaling about the screen's centre matches scroll(), whose shift is zero there. At speed 0.5,
    // a point 200 right of the centre lands 100 right of it.
    return {ScaleX(point.x - screenCentre, level) + screenCentre, point.y};
}

void Background::Update(float dt) {
    scroll();
    sky.Update();
    breeze.Update(dt, currentWeather == weathers::clear, game.context.random);
    game.memory.rain.SetWind(breeze.currentwind);
    game.GetTimeOfDay().SetTintMod(sky.Brightness() * drawWeather(dt));
    chooseAmbience();
}

void Background::scroll() {
    const float cameraX = game.GetCamera().GetCenter().x;
    for (const Layer& layer : layers)
        layer.group.SetX(std::round((screenCentre - cameraX) * std::max(0.0F, layer.speed)));
    // The first call has no earlier camera position, so the shift is zero. A camera going from 500
    // to 510 moves the weather by -11.
    const float shift = (std::exchange(lastCameraX, cameraX).value_or(cameraX) - cameraX) * weatherParallax;
    for (WeatherEffect* effect : game.memory.WeatherEffects()) effect->Move(shift);
}

/// Returns how much the weather darkens the world.
float Background::drawWeather(float dt) {
    float darkening = 1;
    for (WeatherEffect* effect : game.memory.WeatherEffects()) {
        effect->Draw(effect == &game.memory.clouds ? cloudLayer : game.frontEnvironmentGroup, dt);
        darkening *= effect->GetTint();
    }
    return darkening;
}

void Background::chooseAmbience() {
    SoundPlayer& soundPlayer = game.context.soundPlayer;
    if (currentWeather == weathers::clear) {
        soundPlayer.PlayAmbience(game.GetTimeOfDay().IsDay() ? Name("day") : Name("night"));
    } else if (currentWeather == weathers::rain || currentWeather == weathers::storm ||
               currentWeather == weathers::thunder) {
        soundPlayer.PlayAmbience("rain");
    }
}

void Background::SetTint(Color tint) {
    sky.SetTint(tint);
    // Only the pieces take the tint; objects in the attached group are left out.
    for (const Layer& layer : layers) {
        for (const auto& piece : layer.pieces.GetChildren()) piece->fill = tint;
    }
    game.memory.clouds.SetTint(tint);
}

}  // namespace qalam
