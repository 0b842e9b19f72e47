#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/display/Image.h"
#include "support/Harness.h"

namespace qalam {
namespace {

// A turned picture is drawn as triangles. Large on the screen and taken from far into a large sheet, as the
// backgrounds are, it once made the software renderer read outside the sheet.
TEST(Renderer, WithoutAGpuItDrawsALargeTurnedPictureFromFarIntoALargeSheet) {
    setenv("SDL_RENDER_DRIVER", "software", /*overwrite=*/1);
    constexpr int side = 4096;
    constexpr Pixel red{230, 20, 20, 255};
    Bitmap sheet{side, side, std::vector<Pixel>(static_cast<std::size_t>(side) * side, red)};
    const Texture texture(std::move(sheet));

    Harness harness;
    Image& picture = harness.GetStage().Add<Image>(TextureRegion{&texture, {3000, 3000, 1000, 1000}}, Vec2{900, 900});
    picture.SetPosition({512, 384});
    picture.SetRotation(30);

    const Bitmap drawn = harness.Capture();
    unsetenv("SDL_RENDER_DRIVER");
    for (const auto& [x, y] : {std::pair{512, 384}, {300, 200}, {750, 600}}) {
        EXPECT_NEAR(drawn.At(x, y).r, red.r, 3) << x << ", " << y;
        EXPECT_NEAR(drawn.At(x, y).g, red.g, 3) << x << ", " << y;
    }
}

}  // namespace
}  // namespace qalam
