#include "scenes/MainMenuScene.h"

#include "engine/display/Shapes.h"

namespace qalam {

void MainMenuScene::Enter(Group& view, const SceneParameters& /*parameters*/) {
    view.Add<Rectangle>(Rect{0, 0, contentWidth, contentHeight}, Color{142, 211, 242});
    view.onTap = [this](const TouchEvent&) {
        context.scenes.GoTo(scenes::game);
        return true;
    };
}

}  // namespace qalam
