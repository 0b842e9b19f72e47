#pragma once

#include "game/Menu.h"
#include "menu/Feedback.h"
#include "menu/Lesson.h"
#include "menu/MenuLayout.h"
#include "menu/Pen.h"
#include "menu/recognizer/GlyphTemplates.h"

namespace qalam {

class Game;

/// Where the child earns blocks: offers four of them, opens a lesson for the one that is tapped, and spawns the block
/// once its letter is traced. For the first few blocks of a visit it keeps alif on offer, and opens by itself.
/// It lasts for one visit to the world; whatever is still under way when it goes comes to nothing, but for a letter
/// that was written to the end.
class LetterPanel final : public Menu, public Trackable {
public:
    /// Stands in front of the game, hidden until `Display`.
    LetterPanel(Game& world, const GlyphTemplates& templates);

    void Update(double time);

    void SetIcons(std::vector<BlockOffer> offers) override;
    std::vector<BlockOffer> GetIconList() const override { return iconList; }
    void Display(bool instant) override;
    bool ToggleClickToSpawn() override { return clickToSpawn = !clickToSpawn; }
    void SetPenTarget(Vec2 target) override;
    void AnimatePenOnce(Name animation) override { pen.AnimateOnce(animation); }

    /// From now on the panel opens only when the child asks.
    void EndTutorial();

    /// The world is about to be saved and left. A letter traced to the end earns its block even while its stars
    /// still shine, for the child has been praised for it.
    void Exiting();

    /// True from the end of the opening slide to the start of the closing one.
    bool IsOpen() const { return lesson != nullptr; }
    const Pen& GetPen() const { return pen; }

private:
    static constexpr float firstAutoOpenTime = 40;

    void offer(std::size_t slot, const BlockOffer& blockOffer);
    void renewOffer(std::size_t slot);
    BlockOffer getFixedAlifBlock();
    bool inTutorial() const;
    void countDownToAutoOpen(float dt);

    void forceOpenMenu(std::size_t slot);
    void clickSideMenuIcon(std::size_t slot, const TouchEvent& event);
    void select(std::size_t slot, std::string_view action);
    void letMeShowYou();
    void openMenu();
    void menuOpened();
    void openingLineEnded();
    void penEvent();
    void letterCompleted();
    void spawnSelected(bool quiet = false);
    void gameSideClick(const TouchEvent& event);
    void closeMenu();
    void menuClosed() { menuVisible = false; }

    const BlockOffer& selectedOffer() const { return iconList[*selectedIcon]; }
    const BlockType& selectedBlock() const;
    const Glyph& selectedGlyph() const;
    void report(std::string_view action) const;

    const Context& context;
    Game& game;
    UserData& data;
    const GlyphTemplates& glyphs;
    MenuLayout layout;
    Pen pen;
    Feedback feedback;
    std::unique_ptr<Lesson> lesson;

    std::vector<BlockOffer> iconList;
    /// Set from the tap until the block is spawned or given up.
    std::optional<std::size_t> selectedIcon;
    /// True from the end of the opening slide to the end of the closing one.
    bool menuVisible = false;
    /// True from the last accepted stroke until the block is spawned.
    bool blockEarned = false;
    bool clickToSpawn = false;
    float autoOpenTimer = firstAutoOpenTime;
    int spawns = 0;
    std::optional<double> lastTime;
};

}  // namespace qalam
