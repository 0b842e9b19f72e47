/*
 * Draws a contact sheet with a strip for each wanted animation of each requested rig. The strips
 * are built one at a time: pose the frames on top of each other, measure them, spread them out,
 * lay the ground under them and hand the strip to the sheet. The sheet is saved once, after the
 * last strip.
 */
#include "engine/core/Log.h"
#include "engine/display/Shapes.h"
#include "engine/skeleton/SkeletonData.h"
#include "gallery/ContactSheet.h"
#include "gallery/Pages.h"
#include "libs/Images.h"
#include "libs/sprite/Sprites.h"

namespace qalam {
namespace {

constexpr float gap = 6;
constexpr float groundDepth = 5;
constexpr Color sand{222, 186, 120};

/// A contact sheet of rigs, which keeps the sprites that stand on it.
class RigPage {
public:
    RigPage(Storage& storage, const PageRequest& asked)
        : request(asked), images(storage, request.sharp), sprites(storage, images), sheet(request.zoom) {}

    void Draw() {
        for (const std::string& name : request.names) {
            for (const Animation& animation : sprites.SkeletonOf(fileOf(name)).animations) {
                if (request.WantsAnimation(animation.name.Text())) addStrip(name, animation);
            }
        }
        sheet.Save(request.output);
    }

private:
    static std::string fileOf(const std::string& name) { return "art/" + name + ".json"; }

    /// The game stands a figure on the bottom of its setup pose, which is put on y 0 here.
    DisplayObject& addFigure(Group& strip, const std::string& name, Name animation, float phase) {
        const Vec2 size = sprites.SkeletonOf(fileOf(name)).size;
        // A setup pose 100 units high is placed at y -50, so that it spans -100 to 0.
        Sprite& figure =
            *figures.emplace_back(sprites.LoadSkeletal(strip, fileOf(name), size, animation, {0, -size.y / 2}));
        figure.SetAnimationPhase(phase);
        return *figure.GetDisplayObject();
    }

    void addStrip(const std::string& name, const Animation& animation) {
        Group& strip = sheet.NewCell();
        const auto count = static_cast<float>(request.frames);
        // Eight frames take the phases 0, 0.125 and so on up to 0.875. Phase 1 is left out.
        for (float frame = 0; frame < count; ++frame) addFigure(strip, name, animation.name, frame / count);

        // Measured while all the frames still stand at x 0, so it covers the widest pose of the
        // whole animation and gives every frame the same room.
        const Rect reach = strip.LocalBounds().Grown(gap / 2);
        float x = 0;
        // Each figure takes the old x and moves it on by one width: 0, w, 2w. What is left in x is
        // the full width of the strip, which the ground then uses. The ground is added after this
        // loop, or it would be moved like a figure.
        for (const auto& figure : strip.GetChildren()) figure->SetX(std::exchange(x, x + reach.w));
        strip.Add<Rectangle>(Rect{reach.x, 0, x, groundDepth}, sand).ToBack();
        sheet.Place(strip, strip.LocalBounds(),
                    fmt::format("{} {} {:g} s", name, animation.name.Text(), animation.duration));
    }

    // Held by reference, so the request must outlive the page.
    const PageRequest& request;
    Images images;
    Sprites sprites;
    ContactSheet sheet;
    std::vector<std::unique_ptr<Sprite>> figures;
};

}  // namespace

void DrawRigs(Storage& storage, const PageRequest& request) {
    RigPage(storage, request).Draw();
}

}  // namespace qalam
