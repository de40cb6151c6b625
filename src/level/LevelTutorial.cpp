/*
 * Guides the player through one prescribed move with a hint panel, a darkened screen with holes,
 * and a moving hand. CheckTutorialHint starts it all, and board->tutorialMove is the shared
 * switch: once it is empty, HideTutorialUI takes everything down. A spell lesson has two stages,
 * first the spell's button and then the target cells, and both the hand and the holes follow that
 * change.
 */
#include "level/LevelTutorial.h"

#include "level/Board.h"
#include "level/CameraControler.h"
#include "level/Spells.h"
#include "level/TutorialScreenDarkenning.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"

namespace brisk {
namespace {

constexpr int hintLineLength = 40;
constexpr float stepSeconds = 0.01f;

}  // namespace

void LevelTutorial::CheckTutorialHint() {
    board = Find<Board>();
    spells = Find<Spells>();
    if (!board->tutorialMove) return;

    const int spell = board->tutorialMove->spell;
    // A spell lesson needs a castable spell and a new tutorial. Failing either, the guided move is
    // dropped and the level starts without guidance.
    if (spell != 0 && !(spells->CanCast(spell) && board->isNewTutorial)) {
        board->tutorialMove.reset();
        return;
    }
    // The hand's endless loop starts first, so that its handle can be passed to the routine that
    // stops it.
    StartRoutine(HideTutorialUI(StartRoutine(MoveFingerRepeat())));
    ShowHintPanel();
    TutorialDarkening(spell);
    if (spell != 0) StartRoutine(WaitForSpellHighlighting());
}

void LevelTutorial::OnFrame() {
    // The mask is a texture made for one pixel size, so a resized window needs a new one, lit for
    // the same stage as before.
    if (views.tutorialMask->object().IsActiveSelf() && engine().PixelSize() != darkenedSize)
        TutorialDarkening(litSpell);
}

void LevelTutorial::ShowHintPanel() {
    const TutorialLevel& tutorial = *board->Tutorial();
    if (tutorial.tutorialHintText.empty()) return;
    const auto* camera = Find<CameraControler>();
    // A lesson about a spell keeps the shelf in sight; any other may cover it rather than the goals.
    const bool isSpellLesson = board->tutorialMove && board->tutorialMove->spell != 0;
    views.tutorialHintPanel.Show(engine().localization().SplitLines(Tr(tutorial.tutorialHintText), hintLineLength),
                                 tutorial.tutorialHintSprite, camera->BoardTop(),
                                 isSpellLesson ? std::nullopt : std::optional(camera->BoardBottom()));
}

Routine LevelTutorial::WaitForSpellHighlighting() {
    while (board->tutorialMove && !spells->IsWaitingForTarget()) co_await Seconds(0.1f);
    // The spell now waits for its target, so the hole moves from the button to the highlighted
    // cells. If the move has ended instead, HideTutorialUI removes the mask.
    if (board->tutorialMove) TutorialDarkening(0);
}

Routine LevelTutorial::HideTutorialUI(RoutineHandle gesture) {
    while (board->tutorialMove) co_await NextFrame();
    gesture.Stop();
    views.tutorialHintPanel.root->Hide();
    views.morganaHand->object().Hide();
    views.tutorialMask->object().Hide();
}

Vec2 LevelTutorial::OnScreen(Cell cell) const {
    return engine().MainCamera()->WorldToScreen(board->Grids().CentreOf(cell));
}

void LevelTutorial::TutorialDarkening(int spell) {
    using namespace TutorialScreenDarkenning;
    litSpell = spell;
    std::vector<Vec2> centres;
    if (spell != 0)
        centres.push_back(spells->ButtonOf(spell).button->object().Position());
    else
        for (const auto& [column, row] : board->Tutorial()->tutorialHighlight)
            centres.push_back(OnScreen({column, row}));

    const Vec2 pixels = darkenedSize = engine().PixelSize();
    // A button does not scale with the level camera, so its hole uses zoom 1, while holes for
    // cells follow the board's zoom.
    const int size = HoleSize(pixels, spell != 0 ? 1 : Find<CameraControler>()->Zoom());
    const Texture hole = CreateHighlightingShapeSize(HighlightMask(spell != 0 ? 1 : 0.3f), size, size);
    auto background = std::make_shared<Texture>(MakeBlackFullScreenTexture(pixels));
    for (Vec2 centre : centres) {
        // Positions are in screen units and the texture in pixels. At x = 300 on a screen 1000
        // units and 2000 pixels wide, the centre is pixel 600, and a hole 200 wide starts at 600 -
        // 100 = 500.
        const Vec2 pixel = centre * pixels / engine().ScreenSize();
        CutShapeFromBackgorund(*background, hole, static_cast<int>(pixel.x) - size / 2,
                               static_cast<int>(pixel.y) - size / 2);
    }
    views.tutorialMask->SetTexture(std::move(background));
    views.tutorialMask->object().Show();
}

Routine LevelTutorial::MoveFingerRepeat() {
    RoutineHandle gesture;
    while (true) {
        // Looks once a second and never overlaps two gestures. A tap on a spell's button takes
        // about 0.1 + 0.5 + 0.3 + 0.3 + 0.24 = 1.44 s, so the next one begins at the 2 s check.
        if (!gesture.IsRunning()) gesture = StartRoutine(MoveFingerOnce());
        co_await Seconds(1);
    }
}

Routine LevelTutorial::MoveFingerOnce() {
    if (!board->tutorialMove) co_return;
    // Copied, because the board may clear its guided move while this routine is waiting.
    const GuidedMove move = *board->tutorialMove;
    const bool pointsAtButton = move.spell != 0 && !spells->IsWaitingForTarget();
    Object& hand = views.morganaHand->object();
    hand.SetPosition(pointsAtButton ? spells->ButtonOf(move.spell).button->object().Position() : OnScreen(move.item));
    // Coming from below, the hand would hang off the screen at a spell's button.
    hand.SetScale({move.spell != 0 ? -1 : 1, 1});
    hand.SetRotation(move.spell != 0 ? -110 : 0);
    // Undoes the fade that ended the previous gesture.
    hand.SetOpacity(1);
    hand.Show();

    if (move.passiveItem)
        co_await DragFinger(OnScreen(*move.passiveItem));
    else
        co_await TapFinger(move.isTap ? "isTap" : "isTapOnce", move.isTap || pointsAtButton ? 0.1f : 0);
    co_await Seconds(0.3f);

    constexpr float fadeSteps = 25;
    // Opacity falls in 24 steps from 0.96 to 0.04, and Hide then does the rest.
    for (float step = 1; step < fadeSteps; ++step) {
        hand.SetOpacity(1 - step / fadeSteps);
        co_await Seconds(stepSeconds);
    }
    hand.Hide();
}

Routine LevelTutorial::DragFinger(Vec2 end) {
    constexpr int mostSteps = 100;
    constexpr float nearEnough = 2.5f;
    Object& hand = views.morganaHand->object();
    co_await Seconds(0.5f);
    // Each step covers 5% of the remaining way, so the hand slows down and never quite arrives;
    // hence the distance limit. From 100 units away it takes 72 steps, and the step cap ends
    // longer drags.
    for (int step = 0; step < mostSteps && Distance(hand.Position(), end) > nearEnough; ++step) {
        hand.SetPosition(Lerp(hand.Position(), end, 0.05f));
        co_await Seconds(stepSeconds);
    }
}

Routine LevelTutorial::TapFinger(std::string flag, float delay) {
    co_await Seconds(delay);
    views.morganaHand->SetFlag(flag, true);
    // The flag stays up for half a second so that the tap can be seen, and the pause after it lets
    // the hand recover before the fade.
    co_await Seconds(0.5f);
    views.morganaHand->SetFlag(flag, false);
    co_await Seconds(0.3f);
}

}  // namespace brisk
