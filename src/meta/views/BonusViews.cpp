/*
 * Builds the daily bonus popup with its grid, and the day cells that go into it. BuildBonusCell
 * makes the pieces for all three states of a day at once, and the State methods then pick which of
 * them show. A new cell has no pictures on its face and leaf, so one of those methods has to be
 * called before the cell is seen.
 */
#include "meta/views/BonusViews.h"

#include "meta/views/Cheer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"

namespace brisk {
namespace {

using namespace kit;

// Four columns with gaps of 8 take 4 * 146 + 3 * 8 = 608 of the grid's 620.
constexpr Vec2 cellSize{146, 124};
constexpr Color backgroundColorDefault{0.55f, 0.35f, 0, 0.55f};
constexpr Color backgroundColorAvailable{0, 0.5f, 0, 0.6f};
constexpr Color backgroundColorCollected{0.55f, 0.4f, 0, 0.4f};

enum class Day { ahead, available, collected };

// Sets every piece that differs between states, whichever state came before, so a cell can go from
// any state to any other. A piece added for one state must be switched here for all three.
void Show(const BonusInstPanel& cell, Day day, Color color) {
    cell.backgroundColor->color = color;
    cell.face->SetPicture(day == Day::collected ? "ui/card_green" : day == Day::available ? "ui/card_gold" : "ui/card");
    cell.leaf->SetPicture(day == Day::collected ? "" : day == Day::available ? "ui/stage" : "ui/stage_pale");
    cell.itemImage->SetActive(day != Day::collected);
    cell.checkMark->SetActive(day == Day::collected);
    cell.sunRays->SetActive(day == Day::available);
    // The button covers the whole cell, so hiding it is what keeps the other days from being
    // collected by touch.
    cell.bottonCollect->object().SetActive(day == Day::available);
    cell.textDay->SetActive(day != Day::collected);
    cell.textDayNumber->SetActive(day == Day::collected);
}

}  // namespace

void BonusInstPanel::StateDefault() const { Show(*this, Day::ahead, backgroundColorDefault); }
void BonusInstPanel::StateAvailabeToCollect() const { Show(*this, Day::available, backgroundColorAvailable); }
void BonusInstPanel::StateCollected() const { Show(*this, Day::collected, backgroundColorCollected); }

BonusView BuildBonusView(Object& parent) {
    BonusView view;
    view.popup = AddPopup(parent, "BonusesPanel", "", {676, 1120});
    Object& body = *view.popup.body;
    view.panelGrid = AddBox(body, "days", {{0, 10}, {620, 0}});
    AddGrid(*view.panelGrid, cellSize, Vec2{8, 8}, 4);
    // Both texts share this one place, so they would cover each other if shown together with words
    // in them.
    const Place footer{{0, 70}, {580, 50}, anchor::bottom};
    view.textNextDailyBonus = AddLabel(body, "", footer, Brown(26));
    view.textGiftWaiting = AddLabel(body, parent.engine().Tr("Bonuses_Waiting"), footer, Brown(26));
    return view;
}

BonusInstPanel BuildBonusCell(Object& grid, int dayNumber, std::string_view giftPicture) {
    Engine& engine = grid.engine();
    const std::string number = std::to_string(dayNumber);
    BonusInstPanel cell;
    Object& root = AddBox(grid, "Day" + number, {{}, cellSize});
    // The pieces are added from back to front. This one reaches 3 beyond the cell on each side,
    // which is the rim left visible round the face.
    cell.backgroundColor = AddImage(root, "ui/card", Fill(-3));
    cell.face = AddImage(root, "", Fill());
    cell.leaf = AddImage(root, "", Fill(7, 35, 7, 12));
    cell.sunRays = AddRays(root, {{0, -13}, {150, 150}}, Color::Hex(0xffffff, 0.8f)).object();
    cell.itemImage = AddImage(root, giftPicture, {{0, -11}, {72, 72}}).object();
    cell.checkMark = AddImage(root, "icons/check", {{0, -14}, {70, 70}}).object();
    // The mark lands like a stamp, shrinking from 1.8 times its size to its own in 0.35 seconds.
    cell.checkMark->Add<Animator>(Animations().State("stamp", Clip(0.35f).Scale("", {{0, 1.8f}, {1, 1, Ease::out}})));

    const Place heading{{0, 43}, {130, 34}};
    // Languages read from the right get the bare number, without the word for day.
    const std::string day = engine.localization().IsRightToLeft() ? number : engine.Tr("Bonuses_Day") + " " + number;
    cell.textDay = AddLabel(root, day, heading, Brown(21)).object();
    cell.textDayNumber = AddLabel(root, number, heading, Outlined(21, Hue::green)).object();

    // The pill is drawn small to leave the gift in sight; the whole cell takes the touch.
    cell.bottonCollect = AddPictureButton(root, "BonusCollect_" + number, "", Fill());
    // A child of the button, so it comes and goes with it. At 0.6 the pill measures about 114 by
    // 41 in a cell 146 wide.
    Object& pill = AddImage(cell.bottonCollect->object(), "ui/button_green", {{0, -52}, {190, 68}}).object();
    pill.SetScale(0.6f);
    pill.Add<Animator>(Pulse());
    AddLabel(pill, engine.Tr("Bonuses_Take"), Fill(12, 2, 12, 12), Outlined(34, Hue::green));
    return cell;
}

}  // namespace brisk
