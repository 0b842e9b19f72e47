/*
 * Builds the sheet of text and icons and slides it between the information icon and the middle of
 * the target. Paper and rows share one group, so a single transition moves, scales and fades them
 * together. A live ticket in transition marks a slide under way, and show and hide both give way
 * to it. The tap handler and the touch focus come when the sheet has arrived and go when it is
 * back.
 */
#include "mainmenu/PopUpScreen.h"

#include "engine/core/Log.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "libs/Images.h"
#include "mainmenu/InfoText.h"
#include "mainmenu/LanguageButton.h"

namespace qalam {
namespace {

constexpr Color paperColor{255, 250, 236};
constexpr Color borderColor{39, 163, 155};
constexpr float borderWidth = 5;
constexpr float cornerRadius = 28;
constexpr float travelTime = 250;
constexpr float closedScale = 0.1F;

// In fractions of the sheet's width.
constexpr float textWidth = 2.0F / 3;
constexpr float textOffCentre = 0.14F;
constexpr float iconsOffCentre = 0.34F;
// In fractions of the sheet's height.
constexpr float rowsHeight = 0.98F;
constexpr float iconSide = 0.13F;

constexpr std::size_t headingRow = 0;
constexpr std::size_t loweredEnglishRow = 3;
constexpr std::size_t mostIcons = 4;

Transition travelling(Vec2 to, float alpha, float scale) {
    return {.time = travelTime,
            .x = to.x,
            .y = to.y,
            .xScale = scale,
            .yScale = scale,
            .alpha = alpha,
            .easing = easing::outQuad};
}

}  // namespace

PopUpScreen::PopUpScreen(Context& context, Group& parent, const Rect& target, Vec2 origin, Name language)
    : context(context), target(target), origin(origin), language(language), object(parent.Add<Group>()) {
    Rectangle& paper = object->Add<Rectangle>(target.Size(), paperColor);
    paper.cornerRadius = cornerRadius;
    paper.strokeWidth = borderWidth;
    paper.stroke = borderColor;
    object->SetPosition(origin);
    object->alpha = 0;
    applyFixedText();
}

void PopUpScreen::show() {
    if (transition) return;
    Log("POPUP: show triggered");
    // Set before the slide, so the menu's players are already disabled while the sheet comes in.
    isVisible = true;
    transition = object->TransitionTo(travelling(target.Centre(), 1, 1), [this] {
        Log("POPUP: show callback triggered");
        object->onTap = [this](const TouchEvent&) {
            hide();
            return true;
        };
        context.stage.touches.SetFocus(*object);
    });
}

void PopUpScreen::hide() {
    if (transition) return;
    // The tap handler stays until the slide is over; a further tap in that time meets the check
    // above.
    isVisible = false;
    transition = object->TransitionTo(travelling(origin, 0, closedScale), [this] {
        Log("POPUP: hide callback triggered");
        object->onTap = {};
        context.stage.touches.ReleaseFocus(*object);
    });
}

void PopUpScreen::updateText(Name newLanguage) {
    language = newLanguage;
    applyFixedText();
}

void PopUpScreen::applyFixedText() {
    dialog = object->Add<Group>();
    const std::vector<InfoTextRow> rows = LoadInfoText(context.storage, context.device.platform);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The middle of the row as a fraction: of 5 rows the first gives 0.1 and so -0.4 of
        // rowsHeight, the third 0.5 and so 0.
        const float wayDown = (static_cast<float>(i) + 0.5F) / static_cast<float>(rows.size());
        addRow(rows[i], i, (wayDown - 0.5F) * rowsHeight * target.h);
    }
}

void PopUpScreen::addRow(const InfoTextRow& row, std::size_t index, float y) {
    Text& text = dialog->Add<Text>(context.font, isArabic() ? row.artext : row.entext,
                                   TextStyle{.fontSize = row.fontSize, .width = textWidth * target.w});
    // The icons follow, because the lowered y is passed on to addIcons.
    if (index == loweredEnglishRow && !isArabic()) y += text.ScaledSize().y / 2;
    // Text shifts away from the side where reading starts, which is left to the icons: right in
    // English, left in Arabic.
    text.SetPosition({index == headingRow ? 0 : -readingSide() * textOffCentre * target.w, y});
    addIcons(row, y);
}

void PopUpScreen::addIcons(const InfoTextRow& row, float y) {
    if (row.icons.size() > mostIcons) return;
    const bool single = row.icons.size() == 1;
    const float side = iconSide * target.h;
    const Vec2 size{single && row.stretchImage ? 2 * side : side, side};
    // Centres the icons on their column: of three, the first stands one icon's width further out,
    // the second on the column, the third one width further in.
    float x = iconsOffCentre * target.w + side * (static_cast<float>(row.icons.size()) - 1) / 2;
    for (std::string_view name : row.icons) {
        if (single && isArabic() && name == "pop-up2") name = "pop-up1";
        // x moves on even if a picture does not load, so its place stays empty.
        if (Image* icon = context.images.load(*dialog, name, size)) icon->SetPosition({readingSide() * x, y});
        x -= side;
    }
}

bool PopUpScreen::isArabic() const {
    return language == languages::arabic;
}

}  // namespace qalam
