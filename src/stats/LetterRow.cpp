#include "stats/LetterRow.h"

#include <fmt/core.h>

#include "libs/Images.h"
#include "libs/sprite/Sprites.h"
#include "userdata/UserData.h"

namespace qalam {
namespace {

constexpr Vec2 pictureSize{60, 60};
constexpr float letterX = 914;

constexpr Vec2 starSize{28, 28};
constexpr float firstStarX = 820;
constexpr float starSpacing = 30;

constexpr float barRight = 712;
constexpr float barLength = 130;
constexpr Vec2 barEndSize{7, 24};

constexpr float firstIconX = 535;
constexpr float iconSpacing = 65;
/// What an icon may cover as it moves, without touching its neighbours.
constexpr Vec2 iconRoom{64, 68};

/// The box that a sprite sweeps during its animation. Spread wings reach far beyond its size.
Rect sweptBounds(Sprite& sprite) {
    constexpr int samples = 24;
    Rect swept;
    for (int i = samples - 1; i >= 0; --i) {
        sprite.SetAnimationPhase(static_cast<float>(i) / samples);
        swept = swept.United(sprite.GetDisplayObject()->BoundsInParent());
    }
    return swept;
}

/// Centres that part of the icon on its place, and shrinks the icon if the part is larger than its room.
void keepWithin(Group& icon, const Rect& part, Vec2 room) {
    const float shrinking = std::min({1.0F, room.x / part.w, room.y / part.h});
    icon.pivot = part.Centre();
    icon.scale = {shrinking, shrinking};
}

}  // namespace

LetterRow::LetterRow(Context& context, Group& row, UserData& data, const AlphabetEntry& letter, float scale)
    : context(context), row(row), data(data), scale(scale) {
    context.images.loadCropped(row, fmt::format("statsui/{}", letter.name.Text()), pictureSize * scale).SetX(letterX);
    addStars(letter);
    addStrokeBar(letter);

    float x = firstIconX;
    for (const BlockType* block : context.blockTypes.OfLetter(letter.name)) {
        createIcon(*block, x);
        x -= iconSpacing;
    }
}

void LetterRow::Animate(float dt) {
    for (const auto& sprite : sprites) sprite->Update(dt, true);
}

void LetterRow::addStars(const AlphabetEntry& letter) {
    float x = firstStarX;
    for (const Name form : formNames) {
        if (const LetterProgress* progress = data.Letters().GetLetter(letter.name, form)) {
            Image& star = context.images.loadCropped(row, "battlestar", starSize);
            star.SetX(x);
            if (progress->succeeded < LetterData::successTreshold) star.fill = colors::black;
        }
        x -= starSpacing;
    }
}

void LetterRow::addStrokeBar(const AlphabetEntry& letter) {
    float accepted = 0;
    float judged = 0;
    for (const Name form : letter.variations) {
        const std::vector<bool>& strokes = data.Letters().GetLetter(letter.name, form)->lastStrokes;
        accepted += static_cast<float>(std::ranges::count(strokes, true));
        judged += static_cast<float>(strokes.size());
    }
    drawBar("inner", 1);
    if (accepted > 0) drawBar("outter", accepted / judged);
}

void LetterRow::drawBar(std::string_view kind, float fraction) {
    float right = barRight;
    const auto addPart = [&](std::string_view part, float length) {
        context.images.load(row, fmt::format("statsui/{}-{}", kind, part), {length, barEndSize.y})
            ->SetX(right - length / 2);
        right -= length;
    };
    addPart("corner-back", barEndSize.x);
    addPart("mid", fraction * barLength);
    addPart("corner-front", barEndSize.x);
}

void LetterRow::createIcon(const BlockType& block, float x) {
    const Color tint = data.Blocks().SpawnedBlock(block.type) ? colors::white : colors::black;
    const Vec2 box = pictureSize * scale;
    Group& icon = row.Add<Group>();
    icon.SetX(x);
    if (block.filename.empty() || block.useIconInMenu) {
        // A sheet frame gets the same room as every other icon, shrinking with the rows, so that a wide one never
        // meets its neighbours or, on a wide screen, the rows above and below.
        context.images.loadIcon(icon, block.image, block.Size(), box).fill = tint;
        return;
    }
    auto sprite =
        context.sprites.LoadSprite(icon, block.filename, FittedInto(block.Size(), box), block.defaultAnimation);
    keepWithin(icon, sweptBounds(*sprite), {iconRoom.x, iconRoom.y * scale});
    sprite->SetLoop(block.loopAnimation);
    sprite->SetTint(tint);
    sprites.push_back(std::move(sprite));
}

}  // namespace qalam
