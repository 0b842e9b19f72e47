/*
 * Runs the fade of an effect and the life of its pictures. `Start` and `Stop` only set a fade up;
 * `Draw` advances it, builds the content when it is first visible and then calls `Update`.
 */
#include "game/weather/WeatherEffect.h"

#include "libs/Images.h"

namespace qalam {

void WeatherEffect::Start(Game* world) {
    game = world;
    transition = transitionMax * alpha;
    transitionStart = alpha;
    transitionEnd = 1;
}

void WeatherEffect::Stop() {
    transition = transitionMax * (1 - alpha);
    transitionStart = alpha;
    transitionEnd = 0;
}

void WeatherEffect::Draw(Group& parent, float dt) {
    if (transition < transitionMax) {
        transition += dt;
        alpha = std::clamp(std::lerp(transitionStart, transitionEnd, transition / transitionMax), 0.0F, 1.0F);
    }
    if (group) group->isVisible = alpha > 0;
    // At zero strength nothing is built or moved, but the group stays, hidden, for a later start.
    if (alpha <= 0) return;
    if (!group) {
        group = parent.Add<Group>();
        Create();
    }
    Update(dt);
}

void WeatherEffect::Destroy() {
    // The pieces point at pictures in the group, so they go first.
    pieces.clear();
    group.Remove();
    game = nullptr;
}

const WeatherEffect::Piece& WeatherEffect::AddPiece(std::string_view image, Vec2 size, Vec2 position) {
    DisplayObject* picture = context.images.load(*group, image, size);
    picture->SetPosition(position);
    // Numbers start at 1. The returned reference holds only until the next piece is added, since
    // the vector may move its contents.
    return pieces.emplace_back(Piece{picture, static_cast<int>(pieces.size()) + 1});
}

void WeatherEffect::ShiftPieces(float dx) {
    constexpr ByDepth parallax{1, 0.05F};
    if (alpha <= 0) return;
    for (const Piece& piece : pieces) piece.picture->Translate({dx * piece.Of(parallax), 0});
}

}  // namespace qalam
