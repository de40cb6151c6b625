/*
 * Builds the level's top bar, spell row, banner, goal cells and hint panel, and changes them
 * during play. The Add functions create the objects and return structs of references; the methods
 * then set texts, pictures, flags and visibility through those, and only FlyIn creates something
 * more, a short-lived flier. Movement is declared at building time as animator states and flags,
 * which the methods start by name. AddLevelHud leaves its goal box empty, to be filled through
 * AddGoalCells.
 */
#include "level/views/LevelHud.h"

#include "level/rules/SpellBook.h"
#include "platform/engine/Engine.h"
#include "state/LevelData.h"

namespace brisk {
namespace {

using namespace kit;

// Time in the air alone; FlyIn adds the wait before take-off to it.
constexpr float flightSeconds = 0.5f;

/// In the order in which they unlock.
constexpr SpellNumber shelfOrder[]{lightningSpell, dragonBreathSpell, shootingStarSpell, shuffleSpell, fireballSpell};
// Indexed by the spell's number less one, not by its place on the shelf, so this order must follow
// the numbers.
constexpr std::string_view spellKnobs[]{"ui/round_green", "ui/round_blue", "ui/round_red", "ui/round_violet",
                                        "ui/round_teal"};

// First backs off by 6% of the distance, then leaves: 220 dips 13.2 down and then rises to 220 up.
// A negative distance mirrors this and leaves downwards.
Clip SlideAway(float distance) {
    return Clip(LevelHud::slideAwaySeconds).Y("", {{0, 0}, {0.3f, -distance * 0.06f}, {1, distance, Ease::in}});
}

Text& AddTag(Object& box, float width) {
    Object& tag = AddImage(box, "ui/tag", {{0, -2}, {width, 44}, anchor::top}).object();
    return AddLabel(tag, "", Fill(12, 2, 12, 6), Outlined(24, Hue::red));
}

void AddTopBar(LevelHud& hud) {
    Object& bar = AddBox(*hud.canvas, "TopBar", {{0, -98}, {720, 140}, anchor::top});
    hud.topBar = bar.Add<Animator>(Animations().Flag("EndOfGameplay", SlideAway(220)));

    Object& counter = AddImage(bar, "ui/moves_box", {{-264, 0}, {156, 132}}).object();
    hud.counterLabel = AddTag(counter, 128);
    // Room for the four figures of a clock inside the frame.
    hud.movesTimeCounter = AddLabel(counter, "", {{0, -2}, {104, 84}}, Outlined(58));
    // The animator sits on the figures rather than on the frame around them, so the tick and the
    // throb leave the frame still.
    hud.counterBox = hud.movesTimeCounter->object().Add<Animator>(
        Animations()
            .State("rest", Clip(0))
            .State("tick", Clip(0.25f).Scale("", {{0, 1.25f}, {1, 1, Ease::out}}))
            .Flag("isShort",
                  Clip(0.8f).Scale("", Swing(1, 1.12f)).Tint("", Color::Hex(0xff8a7a), Swing(0.3f, 1)).Loop()));

    Object& goals = AddImage(bar, "ui/goals_frame", {{28, 0}, {410, 128}}).object();
    hud.goalGameParent = AddBox(goals, "Goals", {{0, -7}, {366, 84}});
    hud.goalsLabel = AddTag(goals, 150);
    hud.pauseButton = AddRoundButton(bar, "LevelPause", "icons/pause", {{294, 2}, {94, 94}});
}

// Starts with the lock icon and with both the counter and the lock plate hidden; ShowCharges or
// ShowLocked then picks one of the two looks.
SpellButton AddSpellButton(Object& bar, SpellNumber number, float x) {
    SpellButton spell;
    spell.number = number;
    spell.button = AddPictureButton(bar, "Spell" + std::to_string(number), "", {{x, 22}, {114, 114}});
    Object& knob = spell.button->object();
    spell.animator =
        knob.Add<Animator>(Animations()
                               .Flag("isChosen", Clip(0.9f).Scale("", Swing(1.14f, 1.22f)).Y("", Swing(10, 14)).Loop())
                               .Flag("EndOfGamePlay", SlideAway(-220)));
    spell.face = AddImage(knob, "ui/round_night", Fill());
    spell.icon = AddImage(knob, "icons/lock", {{0, 2}, {74, 74}});
    spell.counter = AddImage(knob, "ui/badge", {{42, -38}, {48, 48}}).object();
    spell.charges = AddLabel(*spell.counter, "", {{0, 2}, {38, 38}}, Outlined(25, Hue::red));
    spell.lockPlate = AddImage(knob, "ui/pill_dark", {{0, -50}, {112, 40}}).object();
    spell.lockLabel = AddLabel(*spell.lockPlate, "", Fill(12, 2, 12, 4), Outlined(19));
    spell.counter->Hide();
    spell.lockPlate->Hide();
    return spell;
}

void AddSpellBar(LevelHud& hud) {
    hud.spellBar = AddBox(*hud.canvas, "SpellBar", {{0, 68}, {720, 92}, anchor::bottom});
    hud.shelf = AddImage(*hud.spellBar, "ui/shelf", {{0, 0}, {700, 92}})
                    .object()
                    .Add<Animator>(Animations().Flag("EndOfGamePlay", SlideAway(-160)));
    // They unlock from where the row is read.
    const float step = 132 * ReadingDirection(*hud.spellBar);
    // Two steps before the middle centres exactly five buttons: -264, -132, 0, 132, 264 when
    // reading from the left. Another spell in shelfOrder would need a new start and a narrower
    // step.
    float x = -2 * step;
    for (SpellNumber number : shelfOrder) {
        // The vector follows shelfOrder, so a button's index is not its spell's number; that is
        // kept in the button itself.
        hud.spellButtons.push_back(AddSpellButton(*hud.spellBar, number, x));
        x += step;
    }
}

void AddBanner(LevelHud& hud) {
    hud.fiveTurnsLeft = AddImage(*hud.canvas, "ui/ribbon", {{0, 395}, {620, 110}}).object();
    hud.turnsLeftText = AddLabel(*hud.fiveTurnsLeft, "", {{0, 10}, {430, 64}}, Outlined(38, Hue::red));
    // Keys are fractions of the 2.2 seconds: the ribbon is in place after about 0.4, stands until
    // about 1.9 and then leaves, fading over the last tenth.
    hud.fiveTurnsLeft->Add<Animator>(
        Animations().State("sweep", Clip(2.2f)
                                        .X("", {{0, -900}, {0.18f, 0, Ease::overshoot}, {0.85f, 0}, {1, 900, Ease::in}})
                                        .Alpha("", {{0.9f, 1}, {1, 0}})));
    hud.fiveTurnsLeft->Hide();
}

}  // namespace

// The check mark's visibility is the only record that the goal is met, since IsDone reads it back.
void GoalPanel::MarkDone() const {
    thisText->SetText(" ");
    checkMark->Show();
}

float GoalPanel::FlyIn(Object& canvas, Vec2 from, int number) const {
    constexpr int longestFile = 6;
    // Even the first lets its burst be seen before it leaves.
    const float lag = 0.08f + 0.045f * static_cast<float>(number % longestFile);
    const float seconds = lag + flightSeconds;
    // Clip keys are fractions, so the wait is converted: number 0 gives 0.08 / 0.58, about 0.14,
    // and the turn comes at about 0.40, which is 0.15 seconds after take-off.
    const float start = lag / seconds;
    const float turn = Lerp(start, 1.0f, 0.3f);

    Object& flier = AddImage(canvas, thisImage->PictureName(), {{}, {60, 60}}).object();
    flier.SetPosition(from);
    // Measured once at the start, so the flier does not follow a goal that moves meanwhile.
    const Vec2 way = thisImage->object().Position() - from;
    flier.Add<Animator>(
        Animations().State("fly", Clip(seconds)
                                      .X("", {{start, 0}, {1, way.x}})
                                      .Y("", {{start, 0}, {turn, -24, Ease::out}, {1, way.y, Ease::in}})
                                      .Turn("", {{start, 0}, {turn, number % 2 == 0 ? 18.0f : -18.0f}, {1, 0}})
                                      .Scale("", {{start, 0}, {turn, 1.15f, Ease::out}, {1, 0.8f}})));
    flier.DestroyAfter(seconds);
    return seconds;
}

void GoalPanel::Catch() const {
    // Pieces of one match land a moment apart: the swell goes on rather than starting again for each.
    constexpr float swelling = 0.3f;
    // In the 0.44-second clip this ignores landings during about the first 0.13 seconds; a later
    // one starts the swell again.
    if (animator->NormalizedTime() > swelling) animator->Play("catch");
}

std::vector<GoalPanel> AddGoalCells(Object& container, std::span<const BlankGoal> goals) {
    constexpr float gap = 8;
    const auto count = static_cast<float>(goals.size());
    const float height = container.Size().y;
    // The height limits the step, so that few goals do not get overlong wells. In a box of 366 by
    // 84, one goal gets 226.8 instead of 366, and three get 122 each. With no goals the division
    // gives infinity, the limit is taken and the loop adds nothing.
    const float step = std::min(container.Size().x / count, height * 2.7f);
    const float width = step - gap;

    // A wide well has the picture first and the number after it; a narrow one the number under the picture, so
    // that neither covers the other even at three figures.
    Place picture, number;
    // At a height of 84 the border is 113.4: three goals have wells 114 wide and take this branch,
    // four have 83.5 and take the other.
    if (width >= height * 1.35f) {
        const float margin = width * 0.06f, side = std::min(height * 0.74f, width * 0.42f);
        const float numberLeft = -width / 2 + margin + side + 4, numberRight = width / 2 - margin;
        picture = AsRead(container, {{-width / 2 + margin + side / 2, 0}, Vec2(side)});
        number = AsRead(container, {{(numberLeft + numberRight) / 2, 0}, {numberRight - numberLeft, height * 0.8f}});
    } else {
        // The height is shared out as picture, number and two and a half margins: one above, one
        // below and half of one between. At 84 the picture gets 47.04 and the number 24.36. Both
        // are centred across, so nothing needs mirroring.
        const float margin = height * 0.06f, side = std::min(height * 0.56f, width * 0.66f);
        const float below = height - side - margin * 2.5f;
        picture = {{0, height / 2 - margin - side / 2}, Vec2(side)};
        number = {{0, -height / 2 + margin + below / 2}, {width - margin * 2, below}};
    }
    const float letters = std::min(number.size.y, height * 0.5f);

    // The goals read from the right in a right-to-left language.
    const float reading = ReadingDirection(container);
    std::vector<GoalPanel> cells;
    // Centres the row: three cells with a step of 122 stand at -122, 0 and 122.
    float x = -reading * step * (count - 1) / 2;
    for (const BlankGoal& goal : goals) {
        Object& well = AddImage(container, "ui/stage_night", {{x, 0}, {width, height}}).object();
        // This reference holds only until the next emplace_back, which may move the cells.
        GoalPanel& cell = cells.emplace_back();
        cell.thisImage = AddImage(well, goal.goalSprite, picture);
        cell.animator = cell.thisImage->object().Add<Animator>(
            Animations()
                .State("rest", Clip(0))
                .State("catch", Clip(0.44f).Scale("", {{0, 1}, {0.18f, 1.3f}, {0.36f, 1.12f}, {0.55f, 1.3f}, {1, 1}})));
        cell.thisText = AddLabel(well, std::to_string(goal.numberNeeded), number, Outlined(letters, Hue::night));
        // The mark takes the number's place, which MarkDone blanks.
        const float mark = std::min(number.size.x, number.size.y * 1.1f);
        cell.checkMark = AddImage(well, "icons/check", {number.position, Vec2(mark)}).object();
        cell.checkMark->Add<Animator>(
            Animations().State("pop", Clip(0.4f).Scale("", {{0, 0}, {0.6f, 1.4f, Ease::out}, {1, 1}})));
        cell.checkMark->Hide();
        x += reading * step;
    }
    return cells;
}

void SpellButton::ShowCharges(int count) const {
    face->SetPicture(spellKnobs[number - 1]);
    icon->SetPicture(SpellOf(number).picture);
    charges->SetNumber(count);
    counter->Show();
    lockPlate->Hide();
}

// Leaves the face, the icon's picture and the counter alone, so it relies on the look that
// AddSpellButton gave them.
void SpellButton::ShowLocked(std::string_view label) const {
    lockLabel->SetText(label);
    lockPlate->Show();
    icon->object().SetScale(0.75f);
}

void SpellButton::SetChosen(bool isChosen) const {
    animator->SetFlag("isChosen", isChosen);
    // A swollen button reaches into its neighbour: the badge ends 66 from the centre, about 80 at
    // the largest scale, while the next knob begins 75 away. Being the last sibling keeps the
    // chosen one in front.
    if (isChosen) button->object().MakeLastSibling();
}

void LevelHud::ShowCounter(std::string_view text, bool isShort) const {
    // Compare before setting the text, or the two would always be equal and the tick would never
    // play. Repeating the same text is harmless.
    if (text != movesTimeCounter->GetText()) counterBox->Play("tick");
    movesTimeCounter->SetText(text);
    counterBox->SetFlag("isShort", isShort);
}

void LevelHud::ShowBanner(std::string_view text) const {
    turnsLeftText->SetText(text);
    // Hiding first lets a new text start the sweep afresh while an earlier banner is still up.
    fiveTurnsLeft->Hide();
    fiveTurnsLeft->Show();
}

LevelHud AddLevelHud(Object& parent) {
    LevelHud hud;
    hud.canvas = AddCanvas(parent, "LevelHud", order::hud);
    AddTopBar(hud);
    AddSpellBar(hud);
    AddBanner(hud);
    return hud;
}

void LevelHintPanel::Show(std::string_view words, std::string_view picture, float boardTop,
                          std::optional<float> boardBottom) const {
    constexpr float barShown = 140;  ///< of the top bar that must stay in sight
    const float half = root->Size().y / 2;
    float y = boardTop + half;
    // With a half height of 66 and a screen of 1280, a board top of 1020 puts the panel's upper
    // edge at 1152, past the limit of 1140, so it goes below. The max keeps its lower edge on the
    // screen when the board ends near the bottom.
    if (boardBottom && y + half > root->engine().ScreenSize().y - barShown) y = std::max(*boardBottom - half, half);
    root->SetPosition({root->Position().x, y});
    text->SetText(words);
    image->SetPicture(picture);
    const bool hasPicture = !picture.empty();
    // The picture stands where reading starts, and the words follow it.
    const float reading = ReadingDirection(*root);
    image->object().SetLocalPosition({-260 * reading, 2});
    // Beside a picture the words span -198 to 302, clear of the picture's edge at -218; without
    // one they are centred and wider.
    text->object().SetLocalPosition({hasPicture ? 52 * reading : 0, 2});
    text->object().SetSize({hasPicture ? 500 : 600, 94});
    root->Show();
}

LevelHintPanel AddHintPanel(Object& canvas, std::string name) {
    LevelHintPanel panel;
    panel.root = AddImage(canvas, "ui/goals_frame", {{}, {680, 132}}).object();
    panel.root->SetName(std::move(name));
    panel.image = AddImage(*panel.root, "", {{-260, 2}, {84, 84}});
    // Place and size stay empty here because Show sets both, depending on the picture.
    panel.text = AddLabel(*panel.root, "", {}, Brown(26, ReadingSide(canvas)));
    panel.root->Add<Animator>(
        Animations()
            .State("open", Clip(0.3f).Scale("", {{0, 0.7f}, {1, 1, Ease::overshoot}}).Alpha("", {{0, 0}, {0.5f, 1}}))
            .Exit(Clip(0.15f).Alpha("", {{0, 1}, {1, 0}})));
    panel.root->Hide();
    return panel;
}

}  // namespace brisk
