/*
 * Places the sun and the moon from the hour alone, so the clock can jump or race and the next
 * `Update` still puts them right. Two things carry over between updates: the moon's phase, which
 * changes when the clock passes dusk, and `eclipseState`, which takes a request through waiting
 * and progress to its end. `runEclipse` also sets the brightness that `Brightness` reports.
 */
#include "game/Sky.h"

#include <fmt/core.h>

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

// The sun runs along the upper half of an ellipse, from left to right.
constexpr Hour sunrise = 3;
constexpr Hour sunset = 21;
// With these radii the sun rises at (82, 600), peaks at (582, 200) and sets at (1082, 600).
constexpr Vec2 sunPathCentre{582, 600};
constexpr Vec2 sunPathRadii{500, 400};

constexpr Hour eclipseStart = 11;
constexpr Hour hoursToTotality = 2;
constexpr Color eclipseShadow{0, 0, 0, 200};

// The moon sets out below the screen at noon and climbs, swaying from side to side, until it leaves at the top by 3.
constexpr Hour noon = 12;
constexpr Vec2 moonAtNoon{512, 1000};
constexpr float moonRisePerHour = 70;
constexpr float moonSway = 300;
constexpr Hour hoursPerSwayRadian = 3;
constexpr float moonDegreesPerHour = 10;

}  // namespace

Sky::Sky(Game& game)
    : game(game),
      picture(AddSkyPicture(game.context.images, game.skyGroup)),
      moonGroup(game.skyGroup.Add<Group>()),
      moonAttachments(game.skyGroup.Add<Group>()),
      sun(game.skyGroup.Add<Group>()),
      eclipseDisc(sun.Add<Circle>(discSize / 2, eclipseShadow)) {
    // The eclipse disc was added in the initialiser list, so the sun's picture has to go behind
    // it.
    game.context.images.load(sun, "sun", {discSize, discSize})->ToBack();
    sun.mask.emplace(Bitmap::Load(*game.context.storage.Resolve("art/misc/sunmask.png", Folder::resources)),
                     sunMaskScale);
    // `SetTint` and `Moon` use the moon without a null check, so one has to be loaded here.
    SetMoon(0, std::nullopt);
}

void Sky::SetMoon(int phase, std::optional<int> nextPhase) {
    moonPhase = phase;
    nextMoonPhase = nextPhase;
    if (moon) moon->removeSelf();
    // The pictures are numbered backwards: phase 0 loads moon-5 and phase 5 loads moon-0.
    moon = game.context.sprites.LoadSprite(moonGroup, fmt::format("moon-{}", moonPhaseCount - 1 - phase),
                                           {discSize, discSize});
    moon->GetDisplayObject()->ToBack();
}

void Sky::Update() {
    const TimeOfDay& clock = game.GetTimeOfDay();
    // A chosen phase is used once, since passing `nullopt` clears it. Without one, phase 5 is
    // followed by 0.
    if (clock.Passed(TimeOfDay::dusk)) SetMoon(nextMoonPhase.value_or((moonPhase + 1) % moonPhaseCount), std::nullopt);
    moveSun(clock.currentTime);
    runEclipse(clock.currentTime);
    moveMoon(clock.currentTime);
}

void Sky::moveSun(Hour hour) {
    // Runs from 0 at 3 o'clock through a quarter turn at noon to a half turn at 21. At other hours
    // the sun lies below the ellipse's centre.
    const float angle = (hour - sunrise) * pi / (sunset - sunrise);
    sun.SetPosition(sunPathCentre - Vec2::FromAngle(angle) * sunPathRadii);
}

void Sky::runEclipse(Hour hour) {
    // A request waits for an hour before 11, so an eclipse asked for at 13 starts the next day
    // instead of halfway through.
    if (eclipseState == eclipseRequested && hour < eclipseStart) eclipseState = 0;
    brightness = 1;
    eclipseDisc.isVisible = eclipseState < noEclipse && hour >= eclipseStart && hour < TimeOfDay::dusk;
    if (!eclipseDisc.isVisible) return;

    // At 12 the state is 0.5, the disc stands 50 to the right and brightness is 0.75. At 13 the
    // disc is centred and brightness is 0.5. At 15 the state reaches `noEclipse`, which ends it.
    eclipseState = std::min(noEclipse, (hour - eclipseStart) / hoursToTotality);
    const float pastTheMiddle = eclipseState - 1;
    eclipseDisc.SetX(-discSize * pastTheMiddle);
    brightness = (1 + std::abs(pastTheMiddle)) / 2;
    // True from 12 until just before 14.
    const bool isHalfCovered = pastTheMiddle >= -0.5F && pastTheMiddle < 0.5F;
    if (isHalfCovered) game.FrightenAnimals(true);
}

void Sky::moveMoon(Hour hour) {
    // Counts on through midnight: 12 gives 0, 0 gives 12, and 3 gives 15, where the moon's height
    // is 1000 - 70 * 15 = -50.
    const Hour sinceNoon = Modulo(hour + noon, hoursInDay);
    moonGroup.SetPosition(moonAtNoon -
                          Vec2{moonSway * std::sin(sinceNoon / hoursPerSwayRadian), moonRisePerHour * sinceNoon});
    moonAttachments.SetPosition(moonGroup.Position());
    // Only the attachments turn; the moon's own group just moves. At midnight they stand at 120
    // degrees.
    moonAttachments.SetRotation(moonDegreesPerHour * sinceNoon);
}

// The moon keeps its own light: tinted like the night sky, it would vanish into it.
void Sky::SetTint(Color tint) {
    picture.fill = tint;
    const auto halfWayToWhite = [](float channel) { return (channel + 255) / 2; };
    moon->SetTint({halfWayToWhite(tint.r), halfWayToWhite(tint.g), halfWayToWhite(tint.b)});
}

}  // namespace qalam
