#pragma once

#include "stats/LetterRow.h"
#include "stats/StatsLayout.h"

namespace qalam {

/// The letters of one level on a sheet of parchment, with the arrows that lead to the neighbouring levels.
class StatsPage {
public:
    /// Is told +1 or -1.
    using TurnHandler = std::function<void(int step)>;

    StatsPage(Context& context, Group& parent, UserData& data, int level, const TurnHandler& onTurn);
    ~StatsPage();

    int Level() const { return level; }
    Group& Object() const { return *object; }
    void Animate(float dt);

private:
    void addRows(UserData& data);
    void addFrame();
    void addArrow(int step, const TurnHandler& onTurn);
    DisplayObject& addPicture(std::string_view frame, const Rect& area);

    Context& context;
    StatsLayout layout;
    int level;
    Owned<Group> object;
    std::vector<LetterRow> rows;
};

}  // namespace qalam
