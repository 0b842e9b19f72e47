#pragma once

#include <memory>
#include <vector>

#include "engine/display/Group.h"
#include "game/Context.h"
#include "libs/sprite/Sprite.h"

namespace qalam {

class UserData;
struct AlphabetEntry;
struct BlockType;

/// One letter's progress, from right to left: its picture, a star a form, its recent strokes and its blocks.
class LetterRow {
public:
    /// Draws the row along y 0 of the group.
    LetterRow(Context& context, Group& row, UserData& data, const AlphabetEntry& letter, float scale);

    void Animate(float dt);

private:
    void addStars(const AlphabetEntry& letter);
    void addStrokeBar(const AlphabetEntry& letter);
    void drawBar(std::string_view kind, float fraction);
    void createIcon(const BlockType& block, float x);

    Context& context;
    Group& row;
    UserData& data;
    float scale;
    std::vector<std::unique_ptr<Sprite>> sprites;
};

}  // namespace qalam
