/*
 * Builds one group out of the page, the icon column and a touch strip, and moves it sideways
 * between closedX and 0. Opening puts up the picture of the chosen block, then slides the group in
 * while the icon column fades out; closing drops the picture at once and brings the column back.
 * Both go through slide, which holds the tickets of the running transitions so that a new slide
 * can replace them. An animated picture moves only as Update is given the passing time.
 */
#include "menu/MenuLayout.h"

#include "engine/display/Stage.h"
#include "engine/display/TouchPad.h"
#include "game/Context.h"
#include "game/PanelGradient.h"
#include "libs/Images.h"
#include "libs/sprite/Sprites.h"
#include "menu/DrawingArea.h"

namespace qalam {
namespace {

constexpr float slideDistance = 580;
constexpr float worldBesidePage = 324;
constexpr Vec2 edgeSize{47, contentHeight};
constexpr float gameSideFromRight = 310;
constexpr float gameSideWidth = 300;

constexpr float iconColumnX = 645;
constexpr Vec2 iconSize{110, 90};
constexpr float tightestIconRow = 106;
constexpr float iconPulse = 1.2F;

constexpr Vec2 picturePlace{110 + drawingAreaSize, contentHeight / 2};
constexpr Vec2 stillPictureSize{110, 110};
constexpr float animatedPictureSize = 120;

constexpr float sheetCorner = 26;
constexpr float sheetBorder = 3;
constexpr Color sheetColor{255, 253, 244};
constexpr Color sheetBorderColor{238, 200, 134};

constexpr float displayTime = 300;
constexpr float slideTime = 500;
constexpr float pulseTime = 1000;

}  // namespace

MenuLayout::MenuLayout(const Context& context, Group& view) : context(context), menuGroup(view.Add<Group>()) {
    menuGroup->SetX(closedX());
    menuGroup->alpha = 0;
    addPage();
    sideMenu = &menuGroup->Add<Group>();

    // On a viewport 1024 wide the page ends at 700 and this strip runs from 714 to 1014.
    const float gameSideX = context.stage.viewport.Width() - gameSideFromRight;
    gameSide = &AddTouchPad(*menuGroup, {gameSideX, 0, gameSideWidth, contentHeight});
}

void MenuLayout::Display(bool instant) {
    if (instant) {
        menuGroup->alpha = 1;
    } else {
        menuGroup->TransitionTo({.time = displayTime, .alpha = 1});
    }
}

void MenuLayout::updateButton(std::size_t slot, const BlockType& block, TouchHandler onTouch) {
    Group& icon = sideMenu->Add<Group>();
    icons[slot] = icon;
    context.images.loadIcon(icon, block.image, block.Size(), iconSize);
    // A flat alligator or a thin palm is as easy to hit as a block.
    AddTouchPad(icon, Rect::Around({}, iconSize));
    icon.SetPosition(iconPlace(slot));
    icon.scale = block.flip;
    icon.onTouch = std::move(onTouch);

    // The transition's scales are absolute, so the flip is multiplied in: a side flipped to -1
    // swells to -1.2 instead of turning over on the way.
    const Vec2 swollen = block.flip * iconPulse;
    // The callback holds the block by reference, so the block must outlast the pulse.
    icon.TransitionTo({.time = pulseTime, .xScale = swollen.x, .yScale = swollen.y, .easing = easing::inOutExpo},
                      [&icon, &block] { icon.scale = block.flip; });
}

// The faded icon stays in its slot, still unseen when the column comes back, until updateButton
// puts a new one there.
void MenuLayout::fadeOutButton(std::size_t slot) {
    icons[slot]->TransitionTo({.time = slideTime, .alpha = 0});
}

void MenuLayout::selectBlock(const BlockType& block, Callback onOpened) {
    showBlockPicture(block);
    transitionToOpen(std::move(onOpened));
}

void MenuLayout::transitionToOpen(Callback onOpened) {
    slide(0, easing::inQuad, 0, std::move(onOpened));
}

void MenuLayout::transitionToClose(Callback onClosed) {
    // The animation was loaded into the picture's group, so it goes first and is not left running
    // on a group that is gone.
    blockAnimation.reset();
    blockPicture.Remove();
    slide(closedX(), easing::inOutExpo, 1, std::move(onClosed));
}

void MenuLayout::Update(float dt) {
    if (blockAnimation) blockAnimation->Update(dt);
}

void MenuLayout::addPage() {
    const Viewport& viewport = context.stage.viewport;
    const Rect page{0, 0, viewport.Width() - worldBesidePage, contentHeight};
    // Images are placed by their centre; half the width puts the strip's left side on the page's
    // right edge.
    Image& edge = context.images.loadCropped(*menuGroup, "UI_screen", edgeSize);
    edge.SetPosition({page.Right() + edgeSize.x / 2, page.Centre().y});
    // Answering true claims the touch, so that a tap on the page does not reach what lies beneath
    // it.
    AddPanelGradient(*menuGroup, page).onTouch = [](const TouchEvent&) { return true; };

    // Exactly the drawing area, border and all: a letter that stays on the paper is never out of bounds.
    Rectangle& sheet = menuGroup->Add<Rectangle>(DrawingArea(viewport), sheetColor);
    sheet.cornerRadius = sheetCorner;
    sheet.strokeWidth = sheetBorder;
    sheet.stroke = sheetBorderColor;
}

void MenuLayout::showBlockPicture(const BlockType& block) {
    blockAnimation.reset();
    blockPicture = menuGroup->Add<Group>();
    // A still picture leaves blockAnimation empty, and Update then has nothing to do.
    if (Sprites::IsSkeletal(block.filename) && !block.useIconInMenu) {
        const Vec2 size = FittedInto(block.Size(), {animatedPictureSize, animatedPictureSize});
        blockAnimation = context.sprites.LoadSkeletal(*blockPicture, block.filename, size, block.defaultAnimation);
    } else {
        context.images.loadIcon(*blockPicture, block.image, block.Size(), stillPictureSize);
    }
    blockPicture->SetPosition(picturePlace);
    blockPicture->alpha = 0;
    blockPicture->TransitionTo({.time = slideTime, .alpha = 1});
}

void MenuLayout::slide(float x, Easing easing, float iconAlpha, Callback onDone) {
    // Both old transitions end before new ones start, or two would pull at the same x or alpha.
    // The callback hangs on the group's movement alone, not on the column's fade.
    menuTransition.Cancel();
    sidemenuTransition.Cancel();
    sidemenuTransition = sideMenu->TransitionTo({.time = slideTime, .alpha = iconAlpha});
    menuTransition = menuGroup->TransitionTo({.time = slideTime, .x = x, .easing = easing}, std::move(onDone));
}

// With a viewport as wide as the content this is -580, which leaves the icon column, at 645,
// standing at 65 in the view.
float MenuLayout::closedX() const {
    return contentWidth - context.stage.viewport.Width() - slideDistance;
}

/// The rows share the visible height, so that a wide screen cuts off none of them.
Vec2 MenuLayout::iconPlace(std::size_t slot) const {
    constexpr float rows = UserData::offerCount;
    // Four rows in a height of 768 are 153.6 apart, centred 76.8 and 230.4 above and below the
    // middle. Under a height of 530 the smallest row takes over.
    const float rowHeight = std::max(context.stage.viewport.Height() / (rows + 1), tightestIconRow);
    return {iconColumnX, contentHeight / 2 + (static_cast<float>(slot) - (rows - 1) / 2) * rowHeight};
}

}  // namespace qalam
