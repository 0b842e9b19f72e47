/*
 * Works upwards from the books on the bottom edge: players stand on the books, the information
 * icon takes its height from the players, the language button stands above that icon, and the logo
 * gets the space over the players.
 */
#include "mainmenu/MainMenuLayout.h"

#include "libs/Images.h"
#include "userdata/PlayerFiles.h"

namespace qalam {
namespace {

constexpr Vec2 logoSize{720, 380};
constexpr Vec2 playerSize{160, 160};
constexpr Vec2 bookSize{76, 76};
constexpr Vec2 smallButtonSize{84, 84};
constexpr float playerSpacing = 184;
constexpr float informationX = 950;
constexpr float margin = 10;

}  // namespace

Rect MainMenuLayout::Logo() const {
    const Rect sky = Rect{visible.x, visible.y, visible.w, Player(1).y - visible.y}.Grown(-margin);
    return Rect::Around(sky.Centre(), sky.h < logoSize.y ? FittedInto(logoSize, sky.Size()) : logoSize);
}

Rect MainMenuLayout::Player(int player) const {
    const Rect book = Book(player);
    // The picture reaches 5 units into the book's rectangle.
    return Rect::Around({book.Centre().x, book.y - playerSize.y / 2 + margin / 2}, playerSize);
}

Rect MainMenuLayout::Book(int player) const {
    // With four players the middle is 2.5, so player 1 stands 1.5 places, or 276 units, to the
    // left.
    const float placesFromMiddle = static_cast<float>(player) - (playerCount + 1) / 2.0F;
    const float x = visible.Centre().x + placesFromMiddle * playerSpacing;
    return Rect::Around({x, visible.Bottom() - bookSize.y / 2}, bookSize);
}

Rect MainMenuLayout::Information() const {
    return Rect::Around({informationX, Player(playerCount).Centre().y}, smallButtonSize);
}

Rect MainMenuLayout::Language() const {
    return Rect::Around(Information().Centre() - Vec2{0, smallButtonSize.y + 2 * margin}, smallButtonSize);
}

Rect MainMenuLayout::PopUp() const {
    return visible.Grown(-margin);
}

}  // namespace qalam
