/*
 * Builds the cloud curtain, the goals banner and the pause window under a given parent, and hands
 * back references to the parts that change later. Fixed texts are looked up once, while building;
 * the level title is composed anew on each Show. The banner is driven by an animator flag, the
 * pause icons by plain picture swaps.
 */
#include "level/views/FlowViews.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"

namespace brisk {
namespace {

using namespace kit;

constexpr SwitchSize pauseSwitch{.icon = 70, .caption = {190, 46}, .captionBelow = 88, .letters = 26, .iconLift = 2};

}  // namespace

LevelCurtain AddLevelCurtain(Object& parent) {
    Object& canvas = AddCanvas(parent, "LevelCurtain", order::curtain);
    return {AddCurtain(canvas, "Clouds"), AddBlocker(canvas, "CloudBlocker")};
}

void GoalsIntro::Show(int shownLevel) const {
    title->SetText(title->engine().localization().Compose({title->Tr("level_title"), " ", std::to_string(shownLevel)}));
    animator->object().Show();
    // The flag name must match the one that AddGoalsIntro gives its clip, or the banner never
    // drops in.
    animator->SetFlag("OKButtonClicked", true);
}

GoalsIntro AddGoalsIntro(Object& canvas) {
    Object& root = AddBox(canvas, "GoalsIntro", Fill());
    AddBox(root, "shade", Fill()).Add<Image>(Color::Hex(0x150828, 0.5f));
    Object& body = AddImage(root, "ui/panel", {{0, 20}, {640, 330}}).object();
    // The clip below finds its targets by name, so this panel has to be called "body", just as the
    // box behind it is "shade".
    body.SetName("body");
    Object& ribbon = AddImage(body, "ui/ribbon", {{0, -6}, {480, 110}, anchor::top}).object();

    GoalsIntro intro;
    intro.title = AddLabel(ribbon, "", {{0, 10}, {300, 64}}, Outlined(40, Hue::red));
    AddLabel(body, canvas.engine().Tr("level_collect"), {{0, 66}, {520, 50}}, Brown(30));
    intro.goalIntroParent = AddBox(body, "Goals", {{0, -40}, {560, 124}});
    // Key times are fractions of the 2.9 seconds: the panel has landed at 0.17, about 0.5 s, and
    // starts to leave at 0.84, about 2.4 s.
    intro.animator = root.Add<Animator>(Animations().Flag(
        "OKButtonClicked", Clip(2.9f)
                               .Y("body", {{0, 900}, {0.17f, 0, Ease::overshoot}, {0.84f, 0}, {1, 900, Ease::in}})
                               .Alpha("shade", {{0, 0}, {0.1f, 1}, {0.88f, 1}, {1, 0}})
                               .Alpha("body", {{0.93f, 1}, {1, 0}})));
    root.Hide();
    return intro;
}

void PausePanel::ShowSwitches(bool isSoundOn, bool isMusicOn) const {
    soundIcon->SetPicture(isSoundOn ? "icons/sound_on" : "icons/sound_off");
    musicIcon->SetPicture(isMusicOn ? "icons/music_on" : "icons/music_off");
}

PausePanel AddPausePanel(Object& canvas) {
    const Engine& engine = canvas.engine();
    PausePanel panel;
    panel.popup = AddPopup(canvas, "Pause", engine.Tr("level_pause"), {540, 590});
    Object& body = *panel.popup.body;
    // Mirrors the pair for right-to-left reading: with a direction of 1 sound sits at -105 and
    // music at 105, with -1 they change places.
    const float side = 105 * ReadingDirection(body);
    const Switch sound =
        AddSwitch(body, "PauseSound", engine.Tr("settings_sound"), {{-side, 130}, Vec2(124)}, pauseSwitch);
    const Switch music =
        AddSwitch(body, "PauseMusic", engine.Tr("settings_music"), {{side, 130}, Vec2(124)}, pauseSwitch);
    panel.soundButton = sound.button;
    panel.soundIcon = sound.icon;
    panel.musicButton = music.button;
    panel.musicIcon = music.icon;
    panel.resume = AddButton(body, "PauseResume", engine.Tr("level_resume"), {{0, -62}, {380, 104}}).button;
    panel.exit = AddButton(body, "PauseExit", engine.Tr("level_exit"), {{0, -182}, {380, 96}}, Hue::red).button;
    return panel;
}

}  // namespace brisk
