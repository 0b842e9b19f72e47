#include "mainmenu/MenuBackground.h"

#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "game/BackgroundLayers.h"
#include "userdata/BlockTypes.h"

namespace qalam {
namespace {

constexpr int animalCount = 10;

constexpr float middleOfTheWorld = 8192;
/// The landscape stands this far below the screen's edge, so that bobbing never lifts it off.
constexpr float sunkenBy = 150;
/// At its own size the sunken landscape would drop out of sight.
constexpr float zoom = 2;
/// At the crest of each wave, for a layer of speed 1.
constexpr Vec2 swingPerUpdate{50, 4};

/// A sine wave in time.
struct Wave {
    double secondsPerRadian;

    float At(double time) const { return static_cast<float>(std::sin(time / secondsPerRadian)); }

    /// Where a thing stands that moves by `At` in each update, measured from the middle of its swing.
    float Travel(double time) const {
        return static_cast<float>(-std::cos(time / secondsPerRadian) * secondsPerRadian * updatesPerSecond);
    }
};
constexpr Wave slow{2.1};
constexpr Wave fast{0.5};

}  // namespace

MenuBackground::MenuBackground(Context& context, Group& parent)
    : layerGroup(parent.Add<Group>()), animalGroup(parent.Add<Group>()) {
    AddSkyPicture(context.images, *layerGroup);
    addLayers(context);
    addAnimals(context);
}

void MenuBackground::OnFrame(double time) {
    const auto milliseconds = static_cast<float>(1000 * (time - lastTime.value_or(time)));
    lastTime = time;
    swingLayers(time);
    for (DriftingAnimal& animal : animals) animal.Drift(milliseconds, {.slow = slow.At(time), .fast = fast.At(time)});
}

// A layer is zoomed as a whole, gaps included, so that its pieces still meet.
void MenuBackground::addLayers(Context& context) {
    for (const BackgroundLayer& layer : LoadBackgroundLayers(context.storage)) {
        Group& group = layerGroup->Add<Group>();
        layer.LayOut(context.images, group, {});
        group.scale = {zoom, zoom};
        group.SetPosition({-middleOfTheWorld * layer.speed, context.stage.viewport.Bottom() + sunkenBy});
        if (layer.speed > 0) layers.push_back({group, layer.speed, group.Position()});
    }
}

void MenuBackground::addAnimals(Context& context) {
    BlockList kinds = context.blockTypes.OfClass("animal");
    std::erase_if(kinds, [](const BlockType* kind) { return kind->filename.empty(); });
    if (kinds.empty()) return;
    for (int number = 1; number <= animalCount; ++number) {
        const auto distance = number % 2 == 0 ? DriftingAnimal::Distance::far : DriftingAnimal::Distance::near;
        animals.emplace_back(context, *animalGroup, *context.random.Pick(kinds), distance);
    }
}

// Adding the movement up frame by frame would swing to one side of the resting place, and past the landscape's end.
void MenuBackground::swingLayers(double time) {
    const Vec2 swing = swingPerUpdate * Vec2{slow.Travel(time), fast.Travel(time)};
    for (const Layer& layer : layers) layer.group->SetPosition(layer.rest + swing * layer.speed);
}

}  // namespace qalam
