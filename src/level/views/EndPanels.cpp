/*
 * Builds the lose, coin level and win panels on a canvas, and later fills in what is known only
 * when a level ends. AddEndPanels makes them together and returns references to the parts that
 * change or are pressed, such as sums, prize rows and buttons. ShowStakes, ShowPrizes, Say and the
 * Show methods then write the outcome into those parts. Key times in the animations are shares of
 * a clip's length, so a delay is made part of the clip and converted to a share.
 */
#include "level/views/EndPanels.h"

#include <fmt/format.h>

#include "level/views/LevelHud.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Particles.h"
#include "platform/engine/Sprite.h"

namespace brisk {
namespace {

using namespace kit;

constexpr Color titleGold = Color::Hex(0xffe36a);

Animations PopIn(float delay) {
    constexpr float seconds = 0.45f;
    // The wait is part of the clip, with the scale at 0 until it is over. A delay of 0.3 makes a
    // clip of 0.75 seconds whose growth starts at 0.4 of it, and a delay of 0 starts at once.
    const float start = delay / (delay + seconds);
    return Animations().State("pop", Clip(delay + seconds).Scale("", {{start, 0}, {1, 1, Ease::overshoot}}));
}

TextStyle TitleStyle(float size) {
    TextStyle style = Outlined(size, Hue::orange);
    style.color = titleGold;
    return style;
}

// Gives only what the paper looks like and how long it lasts. The fanfare adds a burst to it and
// the win screen a steady rain, each with its own speeds.
ParticleStyle Confetti() {
    return {.picture = "fx/confetti",
            .life = {2.2f, 3.4f},
            .size = {18, 32},
            .turn = {0, 360},
            .spin = {-320, 320},
            .colors = {Color::Hex(0xee2f4b), Color::Hex(0x5fcb2c), Color::Hex(0x2cb0ff), Color::Hex(0xffc52e),
                       Color::Hex(0xa04df0)},
            .fadeOut = 0.2f};
}

/// The keys, and an event's item beside them, each with its amount.
void AddPrizes(Object& row, std::string_view amount, std::string_view eventPicture) {
    const float size = row.Size().y;
    const float step = size * 2.05f;
    // Centres one pair of picture and amount, or two. In a row 100 high the step is 205, so with
    // an event the pairs stand at -102.5 and 102.5, and without one the keys stand at 0. The row
    // is added to and not emptied, so it is meant to be filled once.
    float x = eventPicture.empty() ? 0 : -step / 2;
    for (std::string_view picture : {std::string_view("icons/key"), eventPicture}) {
        if (picture.empty()) continue;
        AddImage(row, picture, AsRead(row, {{x - size * 0.42f, 0}, Vec2(size)}));
        AddLabel(row, std::string(amount), AsRead(row, {{x + size * 0.52f, 0}, {size * 0.85f, size}}),
                 Outlined(size * 0.5f, Hue::violet));
        x += step;
    }
}

LosePanel AddLosePanel(Object& canvas) {
    const Engine& engine = canvas.engine();
    LosePanel panel;
    panel.popup = AddPopup(canvas, "Lose", engine.Tr("level_out_of_moves"), {600, 820}, Closing::byOwnButtons);
    Object& body = *panel.popup.body;

    Object& well = AddImage(body, "ui/stage_pale", {{0, -190}, {500, 200}, anchor::top}).object();
    AddLabel(well, engine.Tr("level_lose_stakes"), {{0, 58}, {460, 60}}, Brown(26));
    panel.stakes = AddBox(well, "Stakes", {{0, -30}, {460, 104}});

    // The offer's text and both its buttons share this box, so Show can take them away together.
    // It hangs from the top of the body and the give-up button from the bottom, so the body can
    // change its height without either being moved.
    panel.offer = AddBox(body, "Offer", {{0, -420}, {500, 240}, anchor::top});
    AddImage(*panel.offer, "icons/extra_moves", AsRead(body, {{-180, 54}, {112, 112}}));
    AddLabel(*panel.offer, engine.Tr("level_keep_playing"), AsRead(body, {{62, 54}, {350, 100}}), Brown(28));
    panel.keepPlaying = AddButton(*panel.offer, "LoseContinue", "", {{0, -62}, {440, 104}}, Hue::green, "icons/gem");
    panel.keepPlayingVideoButton =
        AddButton(*panel.offer, "LoseVideo", "", {{0, -168}, {440, 92}}, Hue::blue, "icons/video");
    panel.ok =
        AddButton(body, "LoseOK", engine.Tr("level_give_up"), {{0, 94}, {300, 88}, anchor::bottom}, Hue::red).button;
    return panel;
}

Text& AddSumLine(Object& body, std::string_view term, std::string_view icon, float y, float size) {
    Object& line = AddImage(body, "ui/inset", {{0, y}, {490, 84}}).object();
    // The term is aligned to the side where reading starts and the sum to the opposite one, so the
    // sum keeps to the icon's side in either reading direction.
    const Align reading = ReadingSide(line);
    AddLabel(line, body.engine().Tr(term), AsRead(line, {{-105, 0}, {240, 64}}), Brown(26, reading));
    AddImage(line, icon, AsRead(line, {{196, 0}, {60, 60}}));
    // The sum stands against the icon, at the end of the line.
    return AddLabel(line, "", AsRead(line, {{90, 0}, {140, 68}}),
                    Outlined(size, Hue::orange, reading == Align::left ? Align::right : Align::left));
}

CoinLevelPopup AddCoinLevelPopup(Object& canvas) {
    const Engine& engine = canvas.engine();
    CoinLevelPopup panel;
    panel.popup = AddPopup(canvas, "CoinLevel", engine.Tr("level_coins_title"), {590, 760}, Closing::byOwnButtons);
    Object& body = *panel.popup.body;
    AddShowcase(body, "icons/coins", {{0, 204}, {490, 184}});
    panel.coinCollected = AddSumLine(body, "level_coins_collected", "icons/coin", 60, 36);
    panel.coinBonus = AddSumLine(body, "level_coins_bonus", "icons/crown", -36, 36);
    panel.coinTotal = AddSumLine(body, "level_coins_total", "icons/coins", -132, 46);
    panel.ok = AddButton(body, "CoinLevelOK", engine.Tr("popup_ok"), {{0, 110}, {300, 100}, anchor::bottom}).button;
    return panel;
}

Object& AddFanfare(Object& canvas) {
    Object& root = AddBox(canvas, "Fanfare", Fill());
    AddBox(root, "shade", Fill()).Add<Image>(Color::Hex(0x150828, 0.5f));
    Object& body = AddBox(root, "body", {});
    AddRays(body, {{0, 90}, {760, 760}});
    AddImage(body, "ui/victory", {{0, 120}, {420, 340}});
    Object& ribbon = AddImage(body, "ui/ribbon", {{0, -70}, {660, 120}}).object();
    AddLabel(ribbon, canvas.engine().Tr("level_complete"), {{0, 11}, {470, 72}}, Outlined(44, Hue::red));

    // One burst of 90 pieces is flung out fast, then slowed by the drag and pulled down by the
    // gravity.
    ParticleStyle cannon = Confetti();
    cannon.burst = 90;
    cannon.speed = {500, 1500};
    cannon.spread = 130;
    cannon.gravity = {0, -620};
    cannon.drag = 2;
    AddBox(root, "confetti", {}).Add<Particles>(std::vector{cannon});
    root.Add<Animator>(PopupAnimations());
    root.Hide();
    return root;
}

/// A button as large as the screen, with a pulsing line of text at the bottom that comes out after `promptWaits`
/// seconds, once what stood there has gone.
Button& AddScreenButton(Object& canvas, std::string name, std::string_view term, float promptHeight,
                        float promptWaits = 0) {
    Button& button = AddPictureButton(canvas, std::move(name), "", Fill());
    button.sinks = false;
    constexpr float fadeIn = 0.2f;
    // The share of the clip that passes before the text fades in: a wait of 0.3 with the fade of
    // 0.2 gives 0.6. Without a wait the first two keys both fall on 0 and the fade starts at once.
    const float waited = promptWaits / (promptWaits + fadeIn);
    AddLabel(button.object(), canvas.engine().Tr(term), {{0, promptHeight}, {600, 56}, anchor::bottom}, Outlined(30))
        .object()
        .Add<Animator>(
            Animations()
                .State("wait",
                       Clip(promptWaits + fadeIn).Alpha("", {{0, 0}, {waited, 0}, {1, 1, Ease::linear}}).Then("pulse"))
                .State("pulse", Clip(1.4f).Alpha("", Swing(1, 0.7f)).Loop()));
    button.object().Hide();
    return button;
}

/// Each letter hops in its turn along an arch.
Object& AddLettering(Object& parent, const Place& place, std::string_view words) {
    // Widths are set by hand for capitals, with two wide letters and a few narrow characters. The
    // others count as 72.
    const auto widthOf = [](char letter) {
        if (letter == 'W' || letter == 'M') return 100.0f;
        return letter == ' ' || letter == 'I' || letter == '!' ? 38.0f : 72.0f;
    };
    Object& root = AddBox(parent, "Lettering", place);
    float x = 0;
    // Starts half the total width to the left, so that the line is centred. "WIN" is 100 + 38 + 72
    // = 210 wide and starts at -105. Half a width is added before a letter and half after it,
    // which puts the three centres at -55, 14 and 69.
    for (char letter : words) x -= widthOf(letter) / 2;
    for (float turn = 0.02f; const char letter : words) {
        x += widthOf(letter) / 2;
        // The height falls with the square of the distance from the middle: 24 at the centre, and
        // 24 - 17 = 7 at 170 to either side. The rotation below follows the same arch, about -7.7
        // degrees at 170 and 7.7 at -170.
        Object& box = AddLabel(root, {letter}, {{x, 24 - x * x / 1700}, {150, 170}}, TitleStyle(92)).object();
        box.SetRotation(-x / 22);
        box.Add<Animator>(Animations().State(
            "hop", Clip(1.8f).Y("", {{0, 0}, {turn, 0}, {turn + 0.1f, 22}, {turn + 0.22f, 0}, {1, 0}}).Loop()));
        x += widthOf(letter) / 2;
        // Each hop starts 0.06 of the 1.8 second loop after the one before, about 0.11 seconds. A
        // hop ends 0.22 after its start, so 13 characters, spaces included, fit before the keys
        // would run past the end of the clip.
        turn += 0.06f;
    }
    return root;
}

/// He hops and waves, turned toward his speech bubble.
void AddCheeringMage(Object& stage, Vec2 feet) {
    constexpr float scale = 3.7f;  // from the castle's units
    Object& mage = AddBox(stage, "Mage", {feet, {}});
    // The pop is on the outer box because the figure's own scale holds its size and its mirroring.
    // On two objects neither disturbs the other.
    mage.Add<Animator>(PopIn(0.5f));
    Object& figure = AddFigure(mage, "creatures/Mage01_03");
    figure.SetScale({-scale, scale});

    // Body and legs share these keys, so they leave the ground together. The two hops take the
    // first 0.32 of the loop, 0.8 seconds, while the arms go on moving until about 0.6.
    const Clip::Keys hop{
        {0, 0}, {0.08f, 7, Ease::out}, {0.16f, 0, Ease::in}, {0.24f, 7, Ease::out}, {0.32f, 0, Ease::in}};
    figure.Add<Animator>(Animations().State(
        "cheer",
        Clip(2.5f)
            .Y("body", hop)
            .Y("leg_back", hop)
            .Y("leg_front", hop)
            .Turn("arm_front", {{0, 0}, {0.08f, 88}, {0.16f, 58}, {0.24f, 88}, {0.32f, 58}, {0.42f, 88}, {0.62f, 0}})
            .Turn("arm_back", {{0, 0}, {0.1f, -14}, {0.4f, -14}, {0.6f, 0}})
            .Turn("head", Swing(-3, 4))
            .Turn("tail", Swing(5, -3))
            .ScaleY("eyes", {{0.78f, 1}, {0.81f, 0.1f}, {0.84f, 1}})
            .Loop()));
}

WinPanel AddWinPanel(Object& canvas) {
    const Engine& engine = canvas.engine();
    WinPanel panel;
    panel.winPanel = AddFanfare(canvas);
    panel.tapToSkipAnimations = AddScreenButton(canvas, "WinSkip", "level_tap_to_skip", 196);
    // Its prompt stands where the spell shelf was, which is still sliding away when the screen comes.
    panel.tapToContinue =
        AddScreenButton(canvas, "WinContinue", "level_tap_to_continue", 90, LevelHud::slideAwaySeconds);

    Object& screen = panel.tapToContinue->object();
    Object& stage = AddBox(screen, "Victory", Fill());
    // The prompt was added to the button before this stage. Moving the stage to the front of the
    // children puts its shade and pictures behind the prompt.
    stage.MakeFirstSibling();
    stage.Add<Image>(Color::Hex(0x150828, 0.45f));
    stage.Add<Animator>(Animations().State("enter", Clip(0.4f).Alpha("", {{0, 0}, {1, 1}})));
    AddRays(stage, {{0, 190}, {820, 820}});
    AddImage(stage, "ui/victory", {{0, 190}, {400, 320}}).object().Add<Animator>(PopIn(0));

    const Place titlePlace{{0, 430}, {640, 150}};
    // AddLettering goes through the words one byte at a time and has widths for plain capitals
    // only, so it gets the title in English alone. The label made next carries the translated
    // title in any language, at the same place.
    const bool isEnglish = engine.localization().CurrentLanguage() == "English";
    panel.youWinImage = AddLettering(stage, titlePlace, isEnglish ? engine.Tr("level_you_win") : " ");
    panel.youWinText = AddLabel(stage, engine.Tr("level_you_win"), titlePlace, TitleStyle(84)).object();

    Object& plate = AddImage(stage, "ui/goals_frame", {{0, -60}, {520, 160}}).object();
    // Follows the victory picture by 0.3 seconds and comes 0.2 before the mage, so the screen
    // fills step by step.
    plate.Add<Animator>(PopIn(0.3f));
    panel.prizes = AddBox(plate, "Prizes", {{0, 2}, {460, 108}});

    AddCheeringMage(stage, {-222, -486});
    panel.mageBubble = AddImage(stage, "ui/bubble", {{130, -290}, {380, 130}}).object();
    AddImage(*panel.mageBubble, "ui/bubble_tail", {{-8, 0}, {48, 36}, anchor::left}).object().SetRotation(-90);
    panel.mageBubbleText = AddLabel(*panel.mageBubble, "", Fill(26, 16, 26, 20), Brown(36));
    panel.mageBubble->Add<Animator>(PopIn(0));
    panel.mageBubble->Hide();

    // Falls from a strip 900 wide whose box is placed 30 above the top of the stage, so the pieces
    // come in from over the edge.
    ParticleStyle rain = Confetti();
    rain.rate = 22;
    rain.area = {900, 40};
    rain.speed = {200, 380};
    rain.direction = -90;
    rain.spread = 40;
    AddBox(stage, "confetti", {{0, 30}, {}, anchor::top}).Add<Particles>(std::vector{rain});
    return panel;
}

}  // namespace

void LosePanel::ShowStakes(int keys, std::string_view eventPicture) const {
    AddPrizes(*stakes, std::to_string(keys), eventPicture);
}

void LosePanel::Show(bool canContinue, bool hasVideo) const {
    offer->SetActive(canContinue);
    keepPlayingVideoButton.root->SetActive(hasVideo);
    // The body is 466 high without the offer, whatever hasVideo says, as the video button lies
    // inside it. With the offer it is 700, and 806 with the video: the 106 more is the distance
    // between the two buttons.
    popup.body->SetSize({popup.body->Size().x, !canContinue ? 466 : hasVideo ? 806 : 700});
    popup.root->Show();
}

void CoinLevelPopup::Show(int coins, int bonus) const {
    coinCollected->SetNumber(coins);
    coinBonus->SetText(fmt::format("x{}", bonus));
    // The total is worked out here, not passed in: 40 coins with a bonus of 3 show as 40, x3 and
    // 120.
    coinTotal->SetNumber(coins * bonus);
    popup.root->Show();
}

void WinPanel::ShowPrizes(int keys, std::string_view eventPicture) const {
    AddPrizes(*prizes, fmt::format("x{}", keys), eventPicture);
}

void WinPanel::Say(std::string_view praise) const {
    mageBubbleText->SetText(praise);
    // Hiding the bubble first makes the next line a new appearance, so that it pops in again even
    // if it was still on screen.
    mageBubble->Hide();
    mageBubble->Show();
}

EndPanels AddEndPanels(Object& canvas) {
    // A braced list is evaluated from left to right, so the lose panel is added to the canvas
    // first and the win panel last.
    return {AddLosePanel(canvas), AddCoinLevelPopup(canvas), AddWinPanel(canvas)};
}

}  // namespace brisk
