#include "game/Sky.h"

#include "engine/core/Log.h"
#include "engine/display/Shapes.h"
#include "game/BackgroundLayers.h"
#include "game/Game.h"
#include "game/TimeOfDay.h"
#include "libs/Images.h"
#include "libs/sprite/Sprites.h"

namespace qalam {
namespace {

constexpr float discSize = 100;
constexpr float sunMaskScale = 0.1953125F;
constexpr Hour eclipseStart = 11;

}  // namespace

Sky::Sky(Game& game)
    : game(game),
      picture(AddSkyPicture(game.context.images, game.skyGroup)),
      moonGroup(game.skyGroup.Add<Group>()),
      moonAttachments(game.skyGroup.Add<Group>()),
      sun(game.skyGroup.Add<Group>()),
      eclipseDisc(sun.Add<Circle>(discSize / 2, Color{0, 0, 0, 200})) {
    game.context.images.load(sun, "sun", {discSize, discSize})->ToBack();
    sun.mask.emplace(Bitmap::Load(*game.context.storage.Resolve("art/misc/sunmask.png", Folder::resources)), sunMaskScale);
    SetMoon(0, std::nullopt);
}

void Sky::SetMoon(int phase, std::optional<int> nextPhase) {
    moonPhase = phase;
    nextMoonPhase = nextPhase;
    if (moon) moon->removeSelf();
    moon = game.context.sprites.LoadSprite(moonGroup, fmt::format("moon-{}", moonPhaseCount - 1 - phase), {discSize, discSize});
}

void Sky::Update() {
    const TimeOfDay& clock = game.GetTimeOfDay();
    if (clock.Passed(TimeOfDay::dusk)) SetMoon(nextMoonPhase.value_or((moonPhase + 1) % moonPhaseCount), std::nullopt);
    moveSun(clock.currentTime);
    runEclipse(clock.currentTime);
    moveMoon(clock.currentTime);
}

// It rises on the left at 3, stands highest at noon and sets on the right at 21.
void Sky::moveSun(Hour hour) {
    sun.SetPosition(Vec2{582, 600} - Vec2::FromAngle((hour - 3) * pi / 18) * Vec2{500, 400});
}

void Sky::runEclipse(Hour hour) {
    if (eclipseState == eclipseRequested && hour < eclipseStart) eclipseState = 0;
    brightness = 1;
    eclipseDisc.isVisible = eclipseState < noEclipse && hour >= eclipseStart && hour < TimeOfDay::dusk;
    if (!eclipseDisc.isVisible) return;

    eclipseState = std::min(noEclipse, (hour - eclipseStart) / 2);
    const float pastTheMiddle = eclipseState - 1;
    eclipseDisc.SetX(-discSize * pastTheMiddle);
    brightness = (1 + std::abs(pastTheMiddle)) / 2;
    if (pastTheMiddle >= -0.5F && pastTheMiddle < 0.5F) game.FrightenAnimals(true);
}

// It climbs from below the screen from noon on, and has left at the top by 3.
void Sky::moveMoon(Hour hour) {
    const float sinceNoon = Modulo(hour + 12, hoursInDay);
    moonGroup.SetPosition({512 - 300 * std::sin(sinceNoon / 3), 1000 - 70 * sinceNoon});
    moonAttachments.SetPosition(moonGroup.Position());
    moonAttachments.SetRotation(10 * sinceNoon);
}

// The moon keeps its own light: tinted like the night sky, it would vanish into it.
void Sky::SetTint(Color tint) {
    picture.fill = tint;
    const auto halfWayToWhite = [](float channel) { return (channel + 255) / 2; };
    moon->SetTint({halfWayToWhite(tint.r), halfWayToWhite(tint.g), halfWayToWhite(tint.b)});
}

}  // namespace qalam
