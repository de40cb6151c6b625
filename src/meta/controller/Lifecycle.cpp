/*
 * Sets the controller up and then keeps it going frame by frame. The constructor builds the popups
 * into their layers, OnCreate finds the managers and binds the buttons, and OnFirstRun lays out
 * the screen, restores the camera and starts the lasting routines. After that OnFrame picks up the
 * timer texts from the preferences and hands them to the labels and the board. Much of this reads
 * or writes the record held by gameData, so FindManagers has to come first.
 */
#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "meta/bonus/BonusesManager.h"
#include "meta/collection/CollectionManager.h"
#include "meta/creatures/CreaturePanelManager.h"
#include "meta/events/EventManager.h"
#include "meta/panels/ConfirmPanel.h"
#include "meta/quests/QuestManager.h"
#include "meta/rules/Countdown.h"
#include "meta/shop/ShopManager.h"
#include "meta/store/BuyingConsumables.h"
#include "meta/timers/TimerKeys.h"
#include "meta/timers/WorldClockBuilder.h"
#include "meta/videos/RewardedAds.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/GameData.h"
#include "state/UISoundManager.h"

namespace brisk {
namespace {

/// The buildings look for this very text, and translate it themselves.
constexpr std::string_view noInternet = "No internet";

void MoveUp(Object& object, float distance) { object.SetLocalPosition(object.LocalPosition() + Vec2{0, distance}); }

}  // namespace

// The connection popup and the reward popup can open over any other, so they are in the front layer.
GameStartManager::GameStartManager(Hud parts)
    : hud(std::move(parts)),
      itemInfoPanel(AddItemInfoPanel(*hud.panelBottom)),
      internetPopup(AddInternetPopup(*hud.messages)),
      crystalPopup(AddCrystalPopup(*hud.popups)),
      rewardPopup(AddRewardPopup(*hud.messages)),
      treasuryPanel(AddTreasuryPanel(*hud.panels, hud.pageTopMargin)),
      treasuryUpgradePopup(AddTreasuryUpgradePopup(*hud.popups)),
      coinExchaingePopup(AddCoinExchangePopup(*hud.popups)),
      treeMoneyPopup(AddTreeMoneyPopup(*hud.popups)),
      payedRoomPopup(AddPayedRoomPopup(*hud.popups)),
      notEnoughLivesPopup(AddLivesPopup(*hud.popups, livesRefillPrice)),
      wakeUpPopup(AddWakeUpPopup(*hud.popups)),
      dropRatesPopup(AddDropRatesPopup(*hud.popups)),
      royaleChestPopup(AddRoyaleChestPopup(*hud.popups)),
      ratePopup(AddRatePopup(*hud.popups)),
      notificationsPopup(AddNotificationsPopup(*hud.popups)),
      termsPopup(AddTermsPopup(*hud.popups)),
      savingNotice(AddSavingNotice(*hud.messages)) {}

// Usable only once FindManagers has set gameData. It gives write access even to const methods.
SaveData& GameStartManager::record() const { return gameData->saveData; }

void GameStartManager::PlayButtonSound() const { uiSoundManager->ButtonSoundPlay(); }

// The board calls in while it builds the castle, which may be before this first runs.
void GameStartManager::OnCreate() {
    object().SetTag(objectTag);
    FindManagers();
    BindPanels();
    BindTreasury();
    BindPaidBuildings();
    BindLivesAndWaking();
    BindItemInfo();
    BindPrompts();
    BindSavingNotice();
    rewardPopup.collect->OnClick(this, &GameStartManager::ButtonCloseReward);
}

// BuildMeta adds ConfirmPanel and CreaturePanelManager after the controller, so this finds them
// only if it runs once they exist.
void GameStartManager::FindManagers() {
    gameData = FindAny<GameData>();
    boardCastle = FindAny<BoardCastle>();
    mainCamera = FindAny<Camera>();
    uiSoundManager = FindAny<UISoundManager>();
    bonusesManager = FindAny<BonusesManager>();
    eventManager = FindAny<EventManager>();
    questManager = FindAny<QuestManager>();
    collectionManager = FindAny<CollectionManager>();
    creaturePanelManager = FindAny<CreaturePanelManager>();
    shopManager = FindAny<ShopManager>();
    buyingConsumables = FindAny<BuyingConsumables>();
    rewardedAds = FindAny<RewardedAds>();
    confirmPanel = FindAny<ConfirmPanel>();
    worldClock = FindAny<WorldClockBuilder>();
    tutorialManager = FindAny<MetaTutorial>();
    cinematicManager = FindAny<MetaCinematics>();
}

void GameStartManager::OnFirstRun() {
    services().application.SetAutoRotation({.landscape = false, .portraitUpsideDown = true});
    engine().targetFrameRate = 30;
    gameData->StartMainRutines();

    TopBottomPanelsPos();
    LoadCameraPosition();
    ResetInterface();
    StartRoutine(UpdateWinStreakNumber(0));
    StartRoutine(CheckInternet());
    StartRoutine(CloudsOpenAnimation());
    StartRoutine(FloatingTextQueueResolver());
    ListenForSaving(*this, this);
    services().gameAnalytics.Initialize();
}

void GameStartManager::ResetInterface() {
    // Sets the counters to the saved values first, so the updates below have no distance to count
    // and the numbers don't run up from an old value.
    coins.current = record().coins;
    gems.current = record().hardCurrency;
    mana.current = record().scoreCastle;
    lives.current = record().lives;

    ClosePanel();
    isUIOpen = false;
    // Starts switched off; OnFrame switches it on when the coin level is ready.
    treasuryPanel.dailyCoinsButton->interactable = false;
    UpdateLevelButton();
    UpdateCurrencyNumber();
    UpdateLivesNumber();
    UpdateTreasury();
    UpdateKeysNumber();
    UpdateManaNumber();
}

// The shifts are added to the current positions, so a second call would move the panels twice.
void GameStartManager::TopBottomPanelsPos() {
    if (!IsTallScreen(engine().ScreenSize())) return;
    log().Info("moving panels");
    for (Object* part : {hud.panelTop, hud.panelSpecialButtons, hud.panelSideButtons, hud.backButton}) {
        MoveUp(*part, tallScreenTopShift);
    }
    MoveUp(*hud.panelBottom, tallScreenBottomShift);
    tutorialManager->MoveHintPanels(tallScreenTopShift, tallScreenBottomShift);
}

void GameStartManager::LoadCameraPosition() {
    mainCamera->object().SetPosition(Vec2(record().cameraPosX, record().cameraPosY));
    mainCamera->orthographicSize = static_cast<float>(record().cameraZoom);
}

// The casts drop fractions, so a zoom of 512.7 comes back as 512 from LoadCameraPosition.
void GameStartManager::SaveCameraPosition() {
    const Vec2 position = mainCamera->object().Position();
    record().cameraPosX = static_cast<int>(position.x);
    record().cameraPosY = static_cast<int>(position.y);
    record().cameraZoom = static_cast<int>(mainCamera->orthographicSize);
}

// Leaving the pause sets the scale to 1, not to what it was before.
void GameStartManager::OnPause(bool paused) { engine().timeScale = paused ? 0 : 1; }

void GameStartManager::OnFrame() {
    // Stands ahead of the isActive test, so the back button works while the controller is inactive
    // too.
    if (engine().input().BackPressed()) services().application.SendToBackground();
    if (!isActive) return;

    Preferences& preferences = services().preferences;
    if (preferences.GetString(timers::dailyQuests.textKey) == timers::dailyQuests.readyWord) {
        log().Info("Daily quests ready to refresh");
        // Replaces the ready word at once, so the next frame doesn't refresh the quests again.
        preferences.SetString(timers::dailyQuests.textKey, timers::claimed);
        questManager->RefreshDailyQuests();
        // The old reminder is cancelled before the new one is set a day ahead, counted from this
        // refresh.
        gameData->CancelNotification(Reminder::quest);
        gameData->SetNotification(Reminder::quest, secondsPerDay);
    }
    if (IsCoinLevelReady()) treasuryPanel.dailyCoinsButton->interactable = true;
    RelayTimers();
}

void GameStartManager::RelayTimers() {
    const bool isMissing = IsClockMissing();
    const auto textOf = [&](const TimerKey& timer) {
        // Without a clock the stored text can't be relied on, so the timers read here show
        // noInternet in its place.
        return isMissing ? std::string(noInternet) : services().preferences.GetString(timer.textKey);
    };

    // The missing clock is tested first, so even full lives show "-" then. Otherwise full lives
    // win over the countdown.
    const std::string livesText = isMissing ? "-" : record().lives >= maxLives ? Tr("Full!") : textOf(timers::lives);
    hud.livesTimerText->SetText(livesText);
    notEnoughLivesPopup.timer->SetText(livesText);

    // A ready coin level doesn't count while the clock is missing.
    const bool isReady = IsCoinLevelReady() && !isMissing;
    // Holds the ready word, noInternet or a countdown. The board gets it as it stands, while the
    // page's label gets the two fixed texts translated and the countdown unchanged.
    const std::string dailyCoinsLevel =
        isReady ? std::string(timers::dailyCoins.readyWord) : textOf(timers::dailyCoins);
    // A quest can open the treasury's page while its building, which would fill this label, is still under a roof.
    SetDailyCoinsLevelText(isReady || isMissing ? Tr(dailyCoinsLevel) : dailyCoinsLevel);

    creatureHouseTimer = textOf(timers::creatureHouse);
    // The money tree gets its text only while paid days are left; the treasury and the creature
    // house get theirs on every call.
    if (record().treeMoneyDaysLeft > 0) boardCastle->UpdateMoneyTree(textOf(timers::moneyTree));
    boardCastle->UpdateTreasury(dailyCoinsLevel);
    boardCastle->UpdateCreatureHouse(creatureHouseTimer);
}

// A failed world clock matters only when timerServer is 1; with another value the timers go on
// showing their stored texts.
bool GameStartManager::IsClockMissing() const { return timerServer == 1 && worldClock->HasFailed(); }

Routine GameStartManager::CheckInternet() {
    // Gives the world clock three seconds before it is judged. The check is made once per start of
    // the routine.
    co_await Seconds(3);
    if (IsClockMissing() && !gameData->isInternetPopupShown) internetPopup.root->Show();
    // Remembers in gameData that the popup was shown, so a later check in the same outage stays
    // quiet. A check that finds the clock working clears this, and the next failure is announced
    // again.
    gameData->isInternetPopupShown = IsClockMissing();
}

}  // namespace brisk
