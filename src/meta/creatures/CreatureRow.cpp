/*
 * Builds the visible parts of one creature row and switches them between awake and asleep. The
 * layout depends on whether the creature can merge, since the merge button takes width from the
 * texts. Names, pictures and most labels start empty and are filled in by CreatureInstPanel.
 */
#include "meta/creatures/CreatureRow.h"

#include "meta/views/Cheer.h"
#include "meta/views/Pieces.h"

namespace brisk {

using namespace kit;

// The number sets both the position and the button names, so it must be unique within the list.
// Row 0 is centred at 77.5 and row 2 at 387.5; each is 148 high, which leaves a gap of 7.
CreatureRow BuildCreatureRow(Object& list, int number, bool canMerge) {
    const std::string suffix = "_" + std::to_string(number);
    CreatureRow row;
    Object& root =
        AddBox(list, "Creature" + suffix,
               FromTop(0, creatureRowPitch * (static_cast<float>(number) + 0.5f), {696, creatureRowPitch - 7}));
    row.root = root;
    AddImage(root, canMerge ? "ui/card_gold" : "ui/card", Fill());

    row.pictureButton =
        AddPictureButton(root, "CreaturePicture" + suffix, "ui/stage_pale", AsRead(root, {{-274, 3}, {120, 120}}));
    Object& frame = row.pictureButton->object();
    row.creatureImage = AddImage(frame, "", Fill(5));
    row.snore = AddImage(frame, "icons/sleep", {{40, 40}, {46, 46}}).object();
    row.snore->Add<Animator>(Hover());

    // The texts start at -202 and must end before the first button: at 34 with a merge button,
    // where the wake button starts at 40, and at 168 without one, where it starts at 198.
    const float width = canMerge ? 236 : 370, left = -202;
    row.creatureName =
        AddLabel(root, "", AsRead(root, {{left + width / 2, 41}, {width, 42}}), Brown(28, ReadingSide(root)));
    row.creatureLevel =
        AddLabel(root, "", AsRead(root, {{left + width / 2, 5}, {width, 32}}), Brown(21, ReadingSide(root)));
    row.statusIcon = AddImage(root, "icons/energy", AsRead(root, {{left + 16, -32}, {34, 34}}));
    // Starts at -164, just past the status icon, and ends level with the name and level above it.
    row.wakeTimer = AddLabel(root, "", AsRead(root, {{left + 19 + width / 2, -32}, {width - 38, 34}}),
                             Brown(21, ReadingSide(root)));

    // The wake button is of one size in every row, so that the rows line up; alone it stands flush with the merge
    // button's outer edge, and beside it, at its size, a longer word does not break in two.
    constexpr Vec2 wakeSize{134, 92};
    const Place outer = AsRead(root, {{256, 3}, {152, 92}});
    const Place wake = AsRead(root, {{canMerge ? 107 : 265, 3}, wakeSize});
    row.wakeButton = AddButton(root, "CreatureWake" + suffix, Translated(list, "creatures_wake"), wake, Hue::blue);
    row.wakeButton.label->style.size = 24;
    row.mergeButton = AddButton(root, "CreatureMerge" + suffix, "", outer);
    row.mergeButton.label->style.size = 24;
    row.mergeButton.root->Add<Animator>(Pulse());
    return row;
}

// Sets all four parts whichever way the state goes, so it can be called repeatedly and undoes its
// own sleeping look.
void CreatureRow::ShowAsleep(bool asleep) const {
    wakeButton.root->SetActive(asleep);
    snore->SetActive(asleep);
    statusIcon->SetPicture(asleep ? "icons/clock" : "icons/energy");
    creatureImage->color = asleep ? Color::Hex(0xa9a4e0) : Color{};
}

}  // namespace brisk
