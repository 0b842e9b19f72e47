#pragma once

#include "stats/StatsPage.h"

namespace qalam {

/// One visit to a player's statistics: a page for each level, which slide like the leaves of an Arabic book.
class StatsScreen {
public:
    /// Only reads the records, which must outlive the screen.
    StatsScreen(Context& context, Group& view, UserData& data, int level);
    StatsScreen(const StatsScreen&) = delete;
    StatsScreen& operator=(const StatsScreen&) = delete;

    void Update(float dt) { activePage->Animate(dt); }

    /// Turns one page on (+1) or back (-1), unless a page is already sliding.
    void ChangeLevel(int step);

private:
    std::unique_ptr<StatsPage> createPage(int level);
    void addBackButton(Group& view);

    Context& context;
    UserData& data;
    Owned<Group> pageView;
    std::unique_ptr<StatsPage> activePage;
    /// Only while a page slides.
    std::unique_ptr<StatsPage> nextPage;
};

}  // namespace qalam
