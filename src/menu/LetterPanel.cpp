/*
 * Takes an offer from the side menu to a block in the world. A tap or the tutorial's timer selects
 * a slot, and unless clickToSpawn leads straight to the spawn, the panel opens and a Lesson is
 * made. A completed letter closes the panel and shows the stars, after which the block is spawned
 * and the slot gets a new offer. selectedIcon holds from selection to spawn or cancel and keeps
 * taps and the timer from choosing another slot. The lesson is gone as soon as the panel starts to
 * close, while blockEarned bridges the time until the spawn.
 */
#include "menu/LetterPanel.h"

#include "engine/display/Stage.h"
#include "game/Context.h"
#include "game/Game.h"
#include "game/UI.h"
#include "game/entities/Entity.h"
#include "libs/Analytics.h"
#include "libs/SoundPlayer.h"

namespace qalam {
namespace {

constexpr int tutorialSpawns = 5;
constexpr std::size_t tutorialSlot = 0;
constexpr float laterAutoOpenTime = 10;
constexpr float longestStep = 0.05F;

/// A touch that begins further right is a drag of the world.
constexpr float iconColumnReach = 100;
constexpr Vec2 aboveBlockPicture{600, 300};
constexpr float besideIcons = 780;
constexpr std::string_view firstTapLine = "ZK-23";

}  // namespace

LetterPanel::LetterPanel(Game& world, const GlyphTemplates& templates)
    : context(world.context),
      game(world),
      data(world.data),
      glyphs(templates),
      layout(context, world.view),
      pen(context),
      feedback(context, world.uiGroup) {
    pen.SetEventListener([this] { penEvent(); });
}

void LetterPanel::Update(double time) {
    // The first frame counts as 0 and a long gap as 0.05, so slides and countdown do not jump.
    const float dt = std::min(longestStep, static_cast<float>(time - lastTime.value_or(time)));
    lastTime = time;
    layout.Update(dt);
    pen.Update(dt, IsOpen());
    if (inTutorial()) countDownToAutoOpen(dt);
}

void LetterPanel::SetIcons(std::vector<BlockOffer> offers) {
    iconList = std::move(offers);
    // Slot 0 is overwritten here, so the list must not be empty during the tutorial.
    if (inTutorial()) iconList[tutorialSlot] = getFixedAlifBlock();
    for (std::size_t slot = 0; slot < iconList.size(); ++slot) offer(slot, iconList[slot]);
}

void LetterPanel::Display(bool instant) {
    pen.AttachTo(layout.MenuGroup());
    layout.Display(instant);
}

void LetterPanel::SetPenTarget(Vec2 target) {
    // Most of the closed panel lies off the screen, and the pen must not vanish there while it speaks.
    pen.SetTarget({std::max(target.x, besideIcons), target.y});
}

void LetterPanel::EndTutorial() {
    spawns = tutorialSpawns;
}

// An earned block is still given if the game is left during the stars. This has to happen before
// game.exiting is set, for spawnSelected does nothing after that.
void LetterPanel::Exiting() {
    // Quietly: a first-spawn line would be marked as heard, and then cut off.
    if (blockEarned) spawnSelected(true);
}

void LetterPanel::offer(std::size_t slot, const BlockOffer& blockOffer) {
    iconList[slot] = blockOffer;
    layout.updateButton(slot, context.blockTypes.Get(blockOffer.block), [this, slot](const TouchEvent& event) {
        clickSideMenuIcon(slot, event);
        return true;
    });
}

void LetterPanel::renewOffer(std::size_t slot) {
    offer(slot, slot == tutorialSlot && inTutorial() ? getFixedAlifBlock() : data.GetNextBlock(iconList));
}

BlockOffer LetterPanel::getFixedAlifBlock() {
    return {data.Blocks().GetNextBlockType("alif", mixedStage, context.random),
            data.Letters().GetLetter("alif", "isolated")};
}

bool LetterPanel::inTutorial() const {
    return spawns < tutorialSpawns;
}

void LetterPanel::countDownToAutoOpen(float dt) {
    // A selection holds the timer at 10, so the wait begins anew once it ends.
    autoOpenTimer = selectedIcon ? laterAutoOpenTime : autoOpenTimer - dt;
    // The panel does not slide over a block that the child is holding.
    if (autoOpenTimer > 0 || context.stage.touches.Focus()) return;
    autoOpenTimer = laterAutoOpenTime;
    forceOpenMenu(tutorialSlot);
}

void LetterPanel::forceOpenMenu(std::size_t slot) {
    select(slot, "autoOpen");
    if (clickToSpawn) return spawnSelected();
    letMeShowYou();
    openMenu();
}

void LetterPanel::clickSideMenuIcon(std::size_t slot, const TouchEvent& event) {
    if (event.phase != TouchPhase::ended || event.start.x >= iconColumnReach || selectedIcon) return;
    select(slot, "tap");
    if (clickToSpawn) return spawnSelected();
    // Either callback leads to openingLineEnded, the first by way of one more line.
    data.PlayDialogueOnce(firstTapLine, Guard([this] { letMeShowYou(); }),
                          Guard([this](bool /*played*/) { openingLineEnded(); }));
    openMenu();
}

void LetterPanel::select(std::size_t slot, std::string_view action) {
    feedback.StopTalking();
    selectedIcon = slot;
    report(action);
}

void LetterPanel::letMeShowYou() {
    feedback.LetMeShowYou([this] { openingLineEnded(); });
}

void LetterPanel::openMenu() {
    // A closing slide that is still under way will never end.
    menuClosed();
    pen.SetTarget(aboveBlockPicture);
    game.MenuOpening();
    layout.selectBlock(selectedBlock(), [this] { menuOpened(); });
}

void LetterPanel::menuOpened() {
    menuVisible = true;
    layout.GameSide().onTouch = [this](const TouchEvent& event) {
        gameSideClick(event);
        return true;
    };
    lesson = std::make_unique<Lesson>(layout.MenuGroup(), selectedGlyph(), *selectedOffer().letter, pen, feedback,
                                      [this] { letterCompleted(); });
}

void LetterPanel::openingLineEnded() {
    // The line may end after the child has begun or has left the panel, hence the checks.
    if (lesson && lesson->IsUntouched()) lesson->ShowHelp();
    if (menuVisible && selectedIcon) feedback.TryLetter(selectedOffer().letter->sound, selectedBlock().sound);
}

void LetterPanel::penEvent() {
    report("reset");
    feedback.StopTalking();
    // No callback here: the help starts at once, without waiting for the line.
    feedback.LetMeShowYou();
    pen.ReturnHome();
    if (lesson) lesson->ShowHelp();
}

void LetterPanel::letterCompleted() {
    blockEarned = true;
    layout.fadeOutButton(*selectedIcon);
    feedback.ShowSuccess(selectedGlyph(), [this] { spawnSelected(); });
    context.soundPlayer.PlayOnce("success");
    // Destroys the lesson that is calling this method; the selection stays for the stars'
    // callback.
    closeMenu();
}

void LetterPanel::spawnSelected(bool quiet) {
    // After Exiting has spawned the block, the stars' callback finds no selection and adds no
    // second one.
    if (game.exiting || !selectedIcon) return;
    blockEarned = false;
    report("spawn");
    pen.ReturnHome();
    data.Succeeded(selectedOffer());
    game.GetUI().UpdateMapButtons();
    game.Spawn(game.CreateEntity(selectedOffer().block), {.byPlayer = true, .quiet = quiet});
    renewOffer(*std::exchange(selectedIcon, {}));
    // Counted after the renewal, so a fifth spawn from slot 0 still puts the fixed alif there once
    // more.
    ++spawns;
}

void LetterPanel::gameSideClick(const TouchEvent& event) {
    if (event.phase != TouchPhase::ended) return;
    report("cancel");
    closeMenu();
    // The slot is renewed without data.Succeeded and without counting a spawn, so a cancel does
    // not bring the tutorial nearer its end.
    renewOffer(*std::exchange(selectedIcon, {}));
}

void LetterPanel::closeMenu() {
    layout.GameSide().onTouch = {};
    pen.ReturnHome();
    lesson.reset();
    game.MenuClosing();
    layout.transitionToClose([this] { menuClosed(); });
}

const BlockType& LetterPanel::selectedBlock() const {
    return context.blockTypes.Get(selectedOffer().block);
}

const Glyph& LetterPanel::selectedGlyph() const {
    return glyphs.Find(selectedOffer().letter->name, selectedOffer().letter->variation);
}

void LetterPanel::report(std::string_view action) const {
    if (selectedIcon) context.analytics.logEvent("menu", {{"action", action}, {"block", selectedOffer().block.Text()}});
}

}  // namespace qalam
