#pragma once

#include "engine/display/Group.h"
#include "game/Context.h"

namespace qalam {

struct InfoTextRow;

/// The parents' guide: a sheet of text and icons that grows out of the information icon, and closes at any tap.
class PopUpScreen {
public:
    /// Starts hidden, at `origin`, and covers `target` when it is shown.
    PopUpScreen(Context& context, Group& parent, const Rect& target, Vec2 origin, Name language);

    // Both do nothing while the sheet is on its way.
    void show();
    void hide();

    void updateText(Name newLanguage);

    /// From the start of showing to the start of hiding.
    bool IsVisible() const { return isVisible; }

private:
    void applyFixedText();
    void addRow(const InfoTextRow& row, std::size_t index, float y);
    void addIcons(const InfoTextRow& row, float y);
    bool isArabic() const;
    /// -1 when reading starts at the left, 1 when it starts at the right.
    float readingSide() const { return isArabic() ? 1 : -1; }

    Context& context;
    Rect target;
    Vec2 origin;
    Name language;
    bool isVisible = false;
    Owned<Group> object;
    Owned<Group> dialog;
    Ticket transition;
};

}  // namespace qalam
