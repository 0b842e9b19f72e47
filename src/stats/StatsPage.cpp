/*
 * Builds one level's page as a group of pictures and letter rows, placed by the page's own
 * StatsLayout. Everything is made once in the constructor; afterwards Animate only passes the time
 * on to the rows. A touch on an arrow goes to the handler that the owner gave, since the page does
 * not turn itself.
 */
#include "stats/StatsPage.h"

#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchPad.h"
#include "game/PanelGradient.h"
#include "libs/Images.h"
#include "userdata/Alphabet.h"

namespace qalam {
namespace {

/// The fringe of the ornament lies off the stage, and shows while the page slides.
constexpr Rect edgeArea{-15, 0, 47, contentHeight};
constexpr float reedThickness = 12;
/// How far the reeds reach past the corners at which they cross.
constexpr float reedOverhang = 9;
constexpr Vec2 underlineSize{912, 4};

constexpr Color deadEndTint{0, 0, 0, 30};
/// By the page that an arrow leads to, from the one before the first to the one after the last.
constexpr std::array<Color, levelCount + 2> arrowTints{deadEndTint,     {127, 127, 255}, {127, 255, 127},
                                                       {255, 255, 127}, {127, 127, 127}, deadEndTint};

}  // namespace

StatsPage::StatsPage(Context& context, Group& parent, UserData& data, int level, const TurnHandler& onTurn)
    : context(context), layout(context.stage.viewport), level(level), object(parent.Add<Group>()) {
    // Comes first, because it covers the whole page and the later pictures lie over it.
    AddPanelGradient(*object, {0, 0, contentWidth, contentHeight});
    addPicture("UI_screen", edgeArea).scale.x = -1;
    addPicture("statsui/stats-icon", layout.Title());
    addFrame();
    addRows(data);
    addArrow(+1, onTurn);
    addArrow(-1, onTurn);
}

StatsPage::~StatsPage() {
    Log("Destroy Pageeeeeeeeeee");
}

void StatsPage::Animate(float dt) {
    for (LetterRow& row : rows) row.Animate(dt);
}

void StatsPage::addRows(UserData& data) {
    for (const AlphabetEntry& letter : context.alphabet.Letters()) {
        if (letter.rank != level) continue;
        // The number of rows so far is the index of the next one, so letters of other levels leave
        // no gap.
        const float y = layout.RowY(static_cast<int>(rows.size()));
        // Half a row above the middle lies the border with the row before. The first row needs no
        // line there.
        const Vec2 above{layout.Frame().Centre().x, y - layout.RowHeight() / 2};
        if (!rows.empty()) addPicture("statsui/underline", Rect::Around(above, underlineSize));

        // LetterRow draws along y 0, so the group carries the row's position on the page.
        Group& row = object->Add<Group>();
        row.SetY(y);
        rows.emplace_back(context, row, data, letter, layout.Scale());
    }
}

void StatsPage::addFrame() {
    const Rect& frame = layout.Frame();
    const Vec2 centre = frame.Centre();
    // The overhang counts at both ends: a frame 506 high gets reeds of 506 + 2 * 9 = 524.
    const Vec2 upright{reedThickness * layout.Scale(), frame.h + 2 * reedOverhang};
    const Vec2 lying{frame.w + 2 * reedOverhang, reedThickness * layout.Scale()};
    addPicture("statsui/frame-2", Rect::Around({frame.x, centre.y}, upright));
    addPicture("statsui/frame-2", Rect::Around({frame.Right(), centre.y}, upright)).scale.y = -1;
    addPicture("statsui/frame-1", Rect::Around({centre.x, frame.y}, lying));
    addPicture("statsui/frame-1", Rect::Around({centre.x, frame.Bottom()}, lying)).scale.x = -1;
}

void StatsPage::addArrow(int step, const TurnHandler& onTurn) {
    const int destination = level + step;
    const Rect area = layout.Arrow(step);
    DisplayObject& arrow = addPicture("statsui/arrow-icon", area);
    arrow.scale.x = static_cast<float>(step);
    // Levels 1 to 4 give destinations from 0 to 5, which are the six entries of the table. The
    // page's level must therefore lie in that range.
    arrow.fill = arrowTints[destination];
    // An arrow that leads nowhere is drawn but gets no touch pad, so a tap cannot ask for level 0
    // or 5.
    if (destination < 1 || destination > levelCount) return;

    Rectangle& pad = AddTouchPad(*object, Rect::Around(area.Centre(), area.Size() * 2));
    // The handler is captured by copy, because the pad lives on after the reference given to the
    // constructor has ended.
    pad.onTouch = [onTurn, step](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) onTurn(step);
        return true;
    };
}

DisplayObject& StatsPage::addPicture(std::string_view frame, const Rect& area) {
    Image& picture = *context.images.load(*object, frame, area.Size());
    picture.SetPosition(area.Centre());
    return picture;
}

}  // namespace qalam
