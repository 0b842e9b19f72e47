/*
 * Shows one page of statistics and slides to a neighbouring level when an arrow on the page calls
 * ChangeLevel. Two pages exist during a slide; at its end the next one becomes the active one and
 * the old one is destroyed. The pages have a group of their own, so the back button stays still.
 */
#include "stats/StatsScreen.h"

#include "engine/system/Device.h"
#include "engine/system/SceneManager.h"
#include "libs/Images.h"

namespace qalam {
namespace {

constexpr float slideTime = 500;

}  // namespace

// createPage already uses the context, the data and pageView, so these must be declared before
// activePage.
StatsScreen::StatsScreen(Context& context, Group& view, UserData& data, int level)
    : context(context), data(data), pageView(view.Add<Group>()), activePage(createPage(level)) {
    // Android has a back key instead.
    if (context.device.platform != Platform::android) addBackButton(view);
}

void StatsScreen::ChangeLevel(int step) {
    if (nextPage) return;
    nextPage = createPage(activePage->Level() + step);
    // The move also empties nextPage, which lets ChangeLevel accept another turn.
    const auto finish = [this] { activePage = std::move(nextPage); };
    // Going on, the old page slides off to the right and uncovers the new one beneath; going back,
    // the new one slides in from the right.
    if (step > 0) {
        nextPage->Object().ToBack();
        activePage->Object().TransitionTo({.time = slideTime, .x = contentWidth, .easing = easing::inQuad}, finish);
    } else {
        nextPage->Object().SetX(contentWidth);
        nextPage->Object().TransitionTo({.time = slideTime, .x = 0, .easing = easing::outQuad}, finish);
    }
}

std::unique_ptr<StatsPage> StatsScreen::createPage(int level) {
    return std::make_unique<StatsPage>(context, *pageView, data, level, [this](int step) { ChangeLevel(step); });
}

void StatsScreen::addBackButton(Group& view) {
    const Rect area = StatsLayout(context.stage.viewport).BackIcon();
    Image& backButton = context.images.loadCropped(view, "statsui/back-icon", area.Size());
    backButton.SetPosition(area.Centre());
    backButton.onTouch = [&sceneManager = context.scenes](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) sceneManager.GoTo(scenes::mainmenu);
        return true;
    };
}

}  // namespace qalam
