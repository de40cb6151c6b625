/*
 * Builds and runs the box in which characters speak, in the castle or in a level. The constructor
 * sets up a full-screen button, a stage with the portraits, and two speech boxes, of which one is
 * shown at a time. Open clears the cast and shows the panel; ShowLine then brings the speaker
 * forward, dims the others and fills the matching speech box. ShowLine does not show the panel
 * itself, so Open has to come first.
 */
#include "story/views/DialogBox.h"

#include <algorithm>
#include <array>
#include <span>

#include "meta/views/Hud.h"
#include "meta/views/Pieces.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Sprite.h"

namespace brisk {
namespace {

// The id serves as the object's name, as the end of the portrait's path and as the end of the
// translation key for the speaker's name.
struct Speaker {
    std::string_view id;
    float x;  ///< where the portrait stands
    const char* idleState = "idle";
};

constexpr std::array<Speaker, 8> speakers{{
    {"MORGANA", 216},
    {"MERLIN", -216},
    {"EVILINA", 0},
    {"MAGE", -10, "Idle_0081_0085"},
    {"DRAGON", 20, "Idle_0014~0015"},
    {"GRIFFIN", -20, "Idle_0001"},
    {"CENTAUR", -30},
    {"SEANTAUR", 30},
}};
constexpr std::size_t guides = 2;

/// Characters to a line of right-to-left text.
constexpr int castleLineLength = 50, levelLineLength = 20;

constexpr Vec2 boxSize{688, 232};
constexpr float boxMargin = 38, portraitScale = 0.66f;
constexpr Color steppedBack = Color::Hex(0xc6bddc);

// The portrait slides in from its own side by a quarter of its offset: 54 for an x of 216, and not
// at all for an x of 0. The eyes shut and open between 0.6 and 0.67 of the 2.8-second idle clip, a
// blink of about 0.2 seconds in each loop.
Animations PortraitAnimations(const Speaker& speaker) {
    const float from = speaker.x * 0.25f;
    return Animations()
        .State("enter", Clip(0.45f)
                            .X("", {{0, from}, {0.7f, 0, Ease::out}})
                            .ScaleY("", {{0, 0.78f}, {1, 1, Ease::overshoot}})
                            .ScaleX("", {{0, 0.92f}, {1, 1, Ease::overshoot}})
                            .Alpha("", {{0, 0.3f}, {0.35f, 1}})
                            .Turn("head", {{0, 0}, {0.5f, 3}, {1, 0}})
                            .Then(speaker.idleState))
        .State(speaker.idleState, Clip(2.8f)
                                      .ScaleY("", Swing(1, 1.014f))
                                      .Turn("head", Swing(0, -2))
                                      .ScaleY("eyes", {{0.6f, 1}, {0.63f, 0.1f}, {0.67f, 1}})
                                      .Loop());
}

}  // namespace

DialogBox::DialogBox(Object& parent, Scene scene)
    : lineLength(scene == Scene::castle ? castleLineLength : levelLineLength) {
    // One above the canvas of the cut-scene view, so that the dialogue is drawn over the stripes.
    Object& canvas = kit::AddCanvas(parent, "DialogCanvas", kit::order::guidance + 1);
    Object& panel = kit::AddBox(canvas, "DialogButton", kit::Fill());
    panel.Hide();
    dialogPanel = panel;
    if (scene == Scene::level) panel.Add<Image>(Color::Hex(0x2a1245, 0.55f));
    // The panel fills the canvas, so a tap anywhere on it counts, not just one on the speech box.
    button = panel.Add<Button>();
    button->sinks = false;
    panel.Add<Animator>(
        Animations()
            .State("open", Clip(0.25f).Alpha("", {{0, 0}, {1, 1}}).Y("stage", {{0, -80}, {1, 0, Ease::out}}))
            .Exit(Clip(0.2f).Alpha("", {{0, 1}, {1, 0}}).Y("stage", {{0, 0}, {1, -80, Ease::in}})));

    const float lift = IsTallScreen(parent.engine().ScreenSize()) ? tallScreenBottomShift : 0;
    // The offset is to the stage's centre: 38 of margin and half of 232 give 154, plus the lift on
    // a tall screen.
    Object& stage = kit::AddBox(panel, "stage", FromBottom(0, boxMargin + lift + boxSize.y / 2, boxSize));
    // The portraits' base line lies 16 below the upper edge of the box. The speech boxes are added
    // after the cast, so they cover what reaches behind them.
    Object& cast = stage.AddChild("cast", {0, boxSize.y / 2 - 16});
    // In a level only the first two are built, so a line by another speaker falls back to the
    // first portrait there.
    for (const Speaker& speaker : std::span(speakers).first(scene == Scene::castle ? speakers.size() : guides)) {
        Object& root = cast.AddChild(std::string(speaker.id), {speaker.x, 0});
        AddFigure(root, "portraits/" + std::string(speaker.id)).SetScale(portraitScale);
        root.Add<Animator>(PortraitAnimations(speaker));
        portraits.push_back({speaker.id, root});
    }
    // AddSpeechBox looks up the stage through dialogPanel, so both have to exist by now. The sign
    // of the side chooses the colours.
    merlinTextPanel = AddSpeechBox("merlinTextPanel", -1);
    morganaTextPanel = AddSpeechBox("morganaTextPanel", 1);

    Object& continueText = kit::AddImage(stage, "ui/pill_dark", FromBottom(0, 8, {250, 52})).object();
    kit::AddLabel(continueText, Translated(parent, "story_tap_to_continue"), kit::Fill(20, 6, 20, 6),
                  kit::Outlined(21));
    continueText.Add<Animator>(Animations().State("blink", Clip(1.4f).Scale("", Swing(1, 1.06f)).Loop()));
}

DialogBox::SpeechBox DialogBox::AddSpeechBox(std::string name, float side) const {
    Object& root = kit::AddBox(*dialogPanel->FindChild("stage"), std::move(name), kit::Fill());
    root.Add<Image>("ui/goals_frame");
    root.Add<Animator>(Animations().State("speak", Clip(0.25f)
                                                       .Alpha("line", {{0, 0}, {1, 1}})
                                                       .Y("line", {{0, -10}, {1, 0, Ease::out}})
                                                       .Scale("nameTag", {{0, 0.7f}, {1, 1, Ease::overshoot}})));
    Object& tag = kit::AddBox(root, "nameTag", FromTop(0, 2, {230, 64}));
    tag.Add<Image>(side < 0 ? "ui/button_blue" : "ui/button_violet");

    // Right-to-left lines come already broken: long in the castle, and in a level so short that they are kept central.
    const Align align = root.engine().localization().IsRightToLeft() ? Align::right : Align::centre;
    // The margins leave 612 of the box's 688 for most text, but 348 for right-to-left lines in a
    // level, whose short lines would otherwise sit against the right edge.
    const bool fillsTheBox = align == Align::right && lineLength == castleLineLength;
    const float margin = align == Align::right && !fillsTheBox ? 170 : 38;
    Text& line = kit::AddLabel(root, "", kit::Fill(margin, 38, margin, 38), kit::Brown(fillsTheBox ? 24 : 28, align));
    // The "speak" clip addresses this name and "nameTag"; a renamed part would no longer be
    // animated.
    line.object().SetName("line");
    const TextStyle nameStyle = kit::Outlined(26, side < 0 ? kit::Hue::blue : kit::Hue::violet);
    return {root, tag, kit::AddLabel(tag, "", kit::Fill(16, 4, 16, 14), nameStyle), line};
}

// Hides the cast of the previous conversation. Portraits then appear as their characters speak,
// and stay until the next Open.
void DialogBox::Open() {
    for (const Portrait& portrait : portraits) portrait.root->Hide();
    dialogPanel->Show();
}

void DialogBox::ShowLine(std::string_view speaker, const std::string& translatedLine) {
    // An unknown id is shown as the first portrait, under that portrait's name, rather than
    // dropping the line.
    const auto known = std::ranges::find(portraits, speaker, &Portrait::speaker);
    const Portrait& portrait = known == portraits.end() ? portraits.front() : *known;
    // The speaker's tint is reset as well, since an earlier line may have dimmed it.
    for (const Portrait& other : portraits) other.root->SetTint(&other == &portrait ? Color{} : steppedBack);
    // Hiding before showing replays the entrance, even when the same character speaks twice in a
    // row. Being the last sibling draws the speaker in front of the others.
    portrait.root->Hide();
    portrait.root->MakeLastSibling();
    portrait.root->Show();

    // Both are hidden, including the one about to be used, so that its "speak" clip starts afresh
    // with the new line.
    merlinTextPanel.root->Hide();
    morganaTextPanel.root->Hide();
    const SpeechBox& box = &portrait == &portraits.front() ? morganaTextPanel : merlinTextPanel;
    // The tag moves sideways to stand under its speaker, at -216 for MERLIN for example, and keeps
    // its height.
    box.nameTag->SetLocalPosition({portrait.root->LocalPosition().x, box.nameTag->LocalPosition().y});
    box.name->SetText(Translated(*dialogPanel, "speaker_" + std::string(portrait.speaker)));
    // Split by characters, not by width: 50 to a line in the castle and 20 in a level, as set by
    // the scene given to the constructor.
    box.text->SetText(dialogPanel->engine().localization().SplitLines(translatedLine, lineLength));
    box.root->Show();
}

}  // namespace brisk
