/*
 * Assembles a level's object tree under one root on the level layer: sound, then board, then
 * interface. The board's timings and distances come from a JSON file, so they can be tuned without
 * touching code. The interface builds its views first and then passes them to the controllers,
 * several of which share the same views. Controllers are not wired to one another here; they look
 * each other up by type when they run.
 */
#include "level/LevelScene.h"

#include "level/Board.h"
#include "level/BoardInput.h"
#include "level/BoardReporter.h"
#include "level/CameraControler.h"
#include "level/EndGameControler.h"
#include "level/FindMatches.h"
#include "level/GameplayFadeIn.h"
#include "level/GameplayIAPControler.h"
#include "level/GoalControler.h"
#include "level/HintControler.h"
#include "level/LevelTutorial.h"
#include "level/PauseManager.h"
#include "level/SavingNotice.h"
#include "level/Spells.h"
#include "level/views/BoardView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/services/Json.h"
#include "platform/services/Services.h"
#include "state/SoundManager.h"

namespace brisk {
namespace {

// The tag comes from T::objectTag, which also names the object, so a type used here must declare
// that constant.
template <class T, class... Arguments>
T& AddTagged(Object& parent, Arguments&&... arguments) {
    Object& object = parent.AddChild(std::string(T::objectTag));
    object.SetTag(T::objectTag);
    return object.Add<T>(std::forward<Arguments>(arguments)...);
}

void AddBoard(Object& scene, const Json& values) {
    const Json backdrops = values["backdrops"];
    scene.AddChild("BoardView")
        .Add<BoardView>(
            Backdrops{backdrops["story"].Texts(), backdrops["levelsEach"].Int(), backdrops["coins"].Text()});

    Board& board = AddTagged<Board>(scene);
    board.refillWaitSeconds = values["refillWaitSeconds"].Float();
    board.decreaseRowWaitSeconds = values["decreaseRowWaitSeconds"].Float();
    board.crystalsMovementSpeed = values["crystalsMovementSpeed"].Float();
    board.offSet = values["offSet"].Int();
    board.blinkDelay = values["blinkDelay"].Float();
    board.object().Add<BoardReporter>();
    board.object().Add<BoardInput>().marksPressedCell = values["marksPressedCell"].Bool();
    // HintControler copies this into its countdown on its first run, so it has to be set before
    // then for the first hint to obey it.
    board.object().Add<HintControler>().hintDelay = values["hintDelay"].Float();
    AddTagged<FindMatches>(scene);

    auto& swipes = scene.AddChild("SwipeManager").Add<SwipeManager>();
    swipes.minSwipeLength = values["minSwipeLength"].Float();
    swipes.triggerSwipeAtMinLength = true;

    Object& camera = scene.AddChild("LevelCamera");
    camera.Add<Camera>(1.0f);
    camera.Add<CameraControler>().cameraStompOffset = values["cameraStompOffset"].Float();
}

void AddInterface(Object& scene) {
    const LevelHud hud = AddLevelHud(scene);
    // The overlay lies one step above the HUD, which lets the guide and spell views cover it.
    Object& overlay = kit::AddCanvas(scene, "LevelOverlay", kit::order::hud + 1);
    Object& popups = kit::AddCanvas(scene, "LevelPopups", kit::order::popups);

    const GoalsIntro goalsIntro = AddGoalsIntro(overlay);
    const GuideViews guideViews = AddGuideViews(overlay);
    const EndPanels endPanels = AddEndPanels(popups);
    const PausePanel pausePanel = AddPausePanel(popups);
    const SpellViews spellViews = AddSpellViews(overlay, popups);
    // Comes after AddSpellViews, because that adds to the same overlay and the guiding hand has to
    // stay last among its siblings.
    guideViews.morganaHand->object().MakeLastSibling();

    AddTagged<EndGameControler>(scene, hud, endPanels);
    AddTagged<Spells>(scene, hud.spellButtons, spellViews);
    Object& controllers = scene.AddChild("LevelControllers");
    // The intro views have two users: GoalControler fills their cells here, and GameplayFadeIn
    // below shows the panel.
    controllers.Add<GoalControler>(*goalsIntro.goalIntroParent, *hud.goalGameParent, *hud.canvas);
    controllers.Add<LevelTutorial>(guideViews);
    controllers.Add<PauseManager>(*hud.pauseButton, pausePanel);
    // The gem offer and its receipt are built with the spell views but run by this controller.
    controllers.Add<GameplayIAPControler>(spellViews.notEnoughGoldPopup, spellViews.IAPGoldPopup);
    controllers.Add<GameplayFadeIn>(AddLevelCurtain(scene), goalsIntro);
    controllers.Add<LevelSavingNotice>(AddSavingNotice(popups), hud, popups);
}

}  // namespace

void BuildLevelScene(Engine& engine) {
    Object& scene = engine.Create("Level", levelLayer);
    AddTagged<SoundManager>(scene);
    // The board goes in before the interface, since GoalControler reads the level's goals from it
    // on its first run.
    AddBoard(scene, Json::Load(engine.services().assets, "levels/scene.json"));
    AddInterface(scene);
}

}  // namespace brisk
