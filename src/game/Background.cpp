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
constexpr float strongestBlast = 30;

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

void Background::SetWeather(const Name& name, bool spawned, std::optional<float> strongestWind) {
    currentWeather = name;
    maxWind = strongestWind.value_or(name == weathers::clear ? calmWind : maxWind);
    for (WeatherEffect* effect : game.memory.WeatherEffects()) {
        effect->Serves(name) ? effect->Start(spawned ? &game : nullptr) : effect->Stop();
    }
}

Vec2 Background::Insert(int level, DisplayObject& object, Vec2 point) {
    (level == 0 ? sky.moonAttachments : layers.at(level - 1).attached).Insert(object);
    return level == 0 ? point : Vec2{ScaleX(point.x - screenCentre, level) + screenCentre, point.y};
}

void Background::Update(float dt) {
    scroll();
    sky.Update();
    blow(dt);
    game.GetTimeOfDay().SetTintMod(sky.Brightness() * drawWeather(dt));
    chooseAmbience();
}

void Background::scroll() {
    const float cameraX = game.GetCamera().GetCenter().x;
    for (const Layer& layer : layers) layer.group.SetX(std::round((screenCentre - cameraX) * std::max(0.0F, layer.speed)));
    const float shift = (std::exchange(lastCameraX, cameraX).value_or(cameraX) - cameraX) * weatherParallax;
    for (WeatherEffect* effect : game.memory.WeatherEffects()) effect->Move(shift);
}

// The target wanders to the right with an occasional gust, and dies down in clear weather; the wind follows it slowly.
void Background::blow(float dt) {
    Random& random = game.context.random;
    const int strength = static_cast<int>(maxWind);
    currentwind = std::clamp(currentwind + 0.2F * (targetWind - currentwind) * dt, -strongestBlast, strongestBlast);
    game.memory.rain.SetWind(currentwind);
    targetWind += random.Whole(-strength / 2, strength) / 50;
    if (currentWeather == weathers::clear) targetWind *= 0.95F;
    if (random.Int(1, 600) < strength) targetWind += random.Whole(-strength, strength);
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
    } else if (currentWeather == weathers::rain || currentWeather == weathers::storm || currentWeather == weathers::thunder) {
        soundPlayer.PlayAmbience("rain");
    }
}

void Background::SetTint(Color tint) {
    sky.SetTint(tint);
    for (const Layer& layer : layers) {
        for (const auto& piece : layer.pieces.GetChildren()) piece->fill = tint;
    }
    game.memory.clouds.SetTint(tint);
}

}  // namespace qalam
