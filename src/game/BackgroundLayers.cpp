/*
 * Reads the landscape's layers from JSON and turns each one's list of pieces into a row of
 * pictures, each placed after the one before it. Fields missing from the file get defaults, so a
 * piece without an image becomes a gap.
 */
#include "game/BackgroundLayers.h"

#include <nlohmann/json.hpp>

#include "engine/display/Viewport.h"
#include "libs/Images.h"
#include "libs/utils.h"

namespace qalam {

std::vector<BackgroundLayer> LoadBackgroundLayers(Storage& storage) {
    const Json file = loadJSON(storage, "data/backgroundlayers.json");
    std::vector<BackgroundLayer> layers;
    for (const Json& entry : Elements(Member(file, "layers"))) {
        BackgroundLayer& layer = layers.emplace_back(BackgroundLayer{entry.value("speed", 0.0F)});
        for (const Json& piece : Elements(Member(entry, "pieces"))) {
            layer.pieces.push_back({piece.value("image", ""), piece.value("empty", 0.0F), piece.value("bottom", 0.0F),
                                    piece.value("flip", false)});
        }
    }
    return layers;
}

void BackgroundLayer::LayOut(const Images& images, Group& group, Vec2 corner) const {
    for (const BackgroundPiece& piece : pieces) {
        // A gap of 20 moves the corner from -100 to -80. A picture 600 wide is then centred at
        // 220, and the next piece starts from 520.
        corner.x += piece.empty;
        if (piece.image.empty()) continue;
        Image& picture = images.loadBackground(group, piece.image);
        // Distant pieces are stored at half their size.
        if (piece.image.find("back") != std::string::npos) picture.size = picture.size * 2;
        // The position is the picture's centre, and y grows downwards.
        picture.SetPosition(corner + Vec2{picture.size.x / 2, -picture.size.y / 2 - piece.bottom});
        picture.scale.x = piece.flip ? -1 : 1;
        corner.x += picture.size.x;
    }
}

DisplayObject& AddSkyPicture(Images& images, Group& group) {
    constexpr Vec2 size{contentWidth, contentHeight};
    Image& sky = images.loadPicture(group, "art/background/background-sky.png", size);
    sky.SetPosition(size / 2);
    return sky;
}

}  // namespace qalam
