#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "castle/CastleHosts.h"
#include "level/LevelHost.h"
#include "meta/MetaHosts.h"
#include "meta/rules/Rewards.h"
#include "meta/views/CastlePopups.h"
#include "meta/views/Hud.h"
#include "meta/views/ItemInfoView.h"
#include "meta/views/TreasuryView.h"
#include "platform/engine/Component.h"
#include "state/LoaderMainMenu.h"
#include "state/SavingWatch.h"
#include "state/views/NoticeView.h"

namespace brisk {

class BoardCastle;
class BonusesManager;
class BuyingConsumables;
class Camera;
class CollectionManager;
class ConfirmPanel;
class CreaturePanelManager;
class EventManager;
class GameData;
class QuestManager;
class RewardedAds;
class ShopManager;
class UISoundManager;
class WorldClockBuilder;
struct SaveData;

/// The castle scene's controller. It lives for the whole run, owns the castle's interface, and takes the player into a
/// level and back. Each section below has a source file of its own in `controller/`. Public operations return at once.
class GameStartManager final : public Component,
                               public CastleCounters,
                               public CastlePanels,
                               public CastleInterface,
                               public CastleController,
                               public SavingNotices {
public:
    static constexpr std::string_view objectTag = "Castle_GameStartManager";

    explicit GameStartManager(Hud hud);

    const Hud hud;
    const ItemInfoPanel itemInfoPanel;
    const NoticePopup internetPopup;

    bool isActive = true;  ///< false while a level runs
    bool isCheatsOn = false;
    int timerServer = 2;             ///< with 1, a failed network clock shows as "No internet"
    std::string creatureHouseTimer;  ///< as passed on to the house

    SaveData& record() const;
    void PlayButtonSound() const;

    // Start, and the timers' texts.
    void LoadCameraPosition();
    void SaveCameraPosition();

    // Scene changes.
    void UpdateLevelButton();
    void PlayGame() override;
    /// Closes the curtain and loads the level with that index. Calls after the first are ignored.
    void CloudsCloseAnimation(int levelToStart);
    bool IsLeaving() const { return isLeaving; }
    /// From the moment the curtain starts to close for a level until it has opened on the castle again.
    bool IsCurtainClosed() const { return isLeaving || hud.cloudPanelBlocker->IsActiveSelf(); }
    void DisableMainUI() override;
    /// Wakes the castle after a level.
    void LoadReferences() override;

    // Panels.
    bool isUIOpen = false;  ///< a popup or a panel covers the castle
    bool popupClosedJustNow = false;
    Ref<Object> panelCurrentlyOpen;  ///< the full-screen panel that the back button closes
    bool IsUIOpen() const override { return isUIOpen; }
    bool PopupClosedJustNow() const override { return popupClosedJustNow; }
    /// Shows a full-screen panel, in place of the one that is open, and swaps the settings button for the back button.
    void ShowPanel(Object& panel);
    /// Undoes `ShowPanel`, without a sound.
    void ClosePanel();
    void BackButton() override;
    /// A popup has gone: frees the castle, unless a full-screen panel still covers it, after a short grace.
    void ClosePopup();
    /// These two also set and clear `isUIOpen`.
    void ShowPopup(const kit::Popup& popup);
    void HidePopup(const kit::Popup& popup);
    void OpenTreasury() override;
    void OpenCreaturesPanel() override;
    void CoinsButton() override;
    void OpenQuestsPopup();
    void GoQuest(QuestType type);
    void OpenCrystalPopup() override;
    void UpdateCrystalPopupBar(int points, int required) override;
    void OpenCollectionPanel(std::string tag);
    void OpenCollectionPanelNewItem();
    void OpenBonusesMenu() override;
    void UpdateCreatureButtonBadge() override;
    void ButtonShowHint();
    /// For a purchase that the player cannot afford: leaves the popup for the shop's bank.
    void SendToBank(const kit::Popup& from);

    // The banner.
    void ShowFloatingText(std::string text) override;
    void ShowFloatingTerm(std::string_view term) { ShowFloatingText(Tr(term)); }
    /// A text is on the banner, for its two seconds.
    bool IsBannerUp() const { return floatingTextON; }

    // Counters. They only show: change the record first. The point (0, 0) means the middle of the screen.
    void UpdateCoinsNumber();
    void UpdateGemsNumber();
    void UpdateCurrencyNumber() override;
    void UpdateManaNumber() override;
    void UpdateLivesNumber();
    void UpdateKeysNumber() override;
    void ShowCoinsAnimation(Vec2 point, int amount, bool isUiAnimation) override;
    void ShowGemsAnimation(Vec2 point, int amount, bool isUiAnimation);
    void ShowManaAnimation(Vec2 point, int amount, bool isUiAnimation) override;

    // Rewards. Each grant adds to the record, saves, and shows one popup for each kind.
    void ShowRewardImage(RewardKind kind, int amount);
    void ShowMultipleRewards(const RewardSet& rewards) { StartRoutine(ShowEachReward(rewards)); }
    /// Grants the kinds from coins to crowns; the set's other kinds are only shown.
    void GiveRewards(const RewardSet& rewards);
    /// A reward's popup is up, or one is still to come.
    bool IsShowingRewards() const { return isWaitingToCollect; }
    void GiveBonusCodeRewards(int coins, int hardCurrency, int powerUps, int spells, int crowns, int keys, int mana);
    void GiveIAPRewardsConsumables(int coins, int hardCurrency, int powerUps, int crowns);
    /// The number of crowns also chooses the pack.
    void GiveIAPRewardsCreatures(int coins, int hardCurrency, int crowns);
    /// The set's super eggs are placed in the castle.
    void GiveIAPRewardsOffers(const RewardSet& rewards);

    // The treasury.
    void SetDailyCoinsLevelText(const std::string& text) override;
    void CoinLevelReward(bool isCurrencyCoins);

    // The money tree and the paid rooms.
    void OpenTreeMoneyPopup() override;
    void GiveIAPRewardsTreeMoney();
    void TreeMoneyCollect() override;
    void OpenPayedRoomPopup(int roomID) override;
    void PayedRoomIAPSuccess(int roomID);

    // Lives and waking, for gems or for a video.
    void LivesButton();
    void VideoHeartsCompleted(bool result);
    void OpenWakeUpPopup(int gems, std::string picture) override;
    void WakeUpVideoCompleted(bool result);

    // The selected item.
    void UpdateItemInfoPanel(std::string itemTag) override;
    void HideItemInfoPanel() override;
    void ShowLuckyEggInfo() override;
    void ShowBasketInfo(std::string itemTag) override;

    // Saving that fails, and works again.
    bool TellSavingFails() override;
    bool TellSavingWorks() override;

    // Prompts.
    void RateMe();
    void ShowNotificationPrompt();
    void OpenTermsButton();
    /// Opens the social page whose address is that setting, or says that there is none yet.
    void ShowSocialPage(std::string_view addressSetting);

private:
    /// A counter of the top bar, with what it counts from.
    struct Counter {
        const HudCounter* view;
        int current = 0;
        int added = 0;  ///< the sum that the "+N" label shows while it is up
        RoutineHandle counting{}, labelling{};
    };
    using Refresh = void (GameStartManager::*)();

    // Start, and the timers' texts.
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void FindManagers();
    void ResetInterface();
    void TopBottomPanelsPos();
    void RelayTimers();
    bool IsClockMissing() const;
    Routine CheckInternet();
    Ref<GameData> gameData;
    Ref<BoardCastle> boardCastle;
    Ref<Camera> mainCamera;
    Ref<UISoundManager> uiSoundManager;
    Ref<BonusesManager> bonusesManager;
    Ref<EventManager> eventManager;
    Ref<QuestManager> questManager;
    Ref<CollectionManager> collectionManager;
    Ref<CreaturePanelManager> creaturePanelManager;
    Ref<ShopManager> shopManager;
    Ref<BuyingConsumables> buyingConsumables;
    Ref<RewardedAds> rewardedAds;
    Ref<ConfirmPanel> confirmPanel;
    Ref<WorldClockBuilder> worldClock;
    Ref<MetaTutorial> tutorialManager;
    Ref<MetaCinematics> cinematicManager;

    // Scene changes.
    void SetCastleShown(bool shown);
    Routine CloudsCloseAnimationCo(int levelToStart);
    Routine CloudsOpenAnimation();
    void CheckKeys();
    void PayWonLevel();
    bool isLeaving = false;

    // Panels.
    void BindPanels();
    void ButtonHelpPanel();
    Routine ClosePopupDelay();
    const CrystalPopup crystalPopup;

    // The banner.
    Routine FloatText(std::string text);
    /// Where the banner stands, clear of what is open.
    float BannerHeight() const;
    Routine FloatingTextQueueResolver();
    std::deque<std::string> floatingTextQueue;
    bool floatingTextON = false;

    // Counters.
    void CountTo(Counter& counter, int value);
    Routine IncreaseUINumberAnimation(Ref<Text> label, int startNumber, int endNumber);
    Routine ClickAnimation(Ref<Object> objectToAnimate);
    Routine UpdateWinStreakNumber(float delta);
    void ShowWonKeys(int count);
    void UpdateKeysNumberPlusOne();
    Routine FlyingKeyAnimation(Ref<Object> key, float delta);
    Routine HideKeyPanel();
    Routine ShowCurrencyAnimation(Vec2 point, int amount, Counter* counter, Refresh refresh, bool isUiAnimation);
    Routine FlyingCurrencyAnimation(Vec2 point, Vec2 firstMove, const HudCounter* target, bool isUiAnimation);
    Routine AddedCurrencyAnimation(Counter* counter);
    Routine WhilePanelIsOpen();
    Counter coins{&hud.coins}, gems{&hud.gems}, mana{&hud.mana}, lives{&hud.lives};
    int levelChestKeys = 0;  ///< as shown
    RoutineHandle keyPanelHiding;

    // Rewards.
    void ButtonCloseReward();
    Routine CloseReward();
    Routine ShowEachReward(RewardSet rewards);
    const RewardPopup rewardPopup;
    RoutineHandle rewardClosing;
    bool isWaitingToCollect = false;

    // The treasury.
    void BindTreasury();
    void UpdateTreasury();
    void TreasuryUpgradeButton();
    void BuyTreasuryUpgradeButton();
    bool IsCoinLevelReady() const;
    void ButtonDailyCoins();
    Routine CheckCoinLevel();
    void ButtonCoinLevelRewardSC();
    void ButtonCoinLevelRewardHC();
    const TreasuryPanel treasuryPanel;
    const TreasuryUpgradePopup treasuryUpgradePopup;
    const CoinExchangePopup coinExchaingePopup;

    // The money tree and the paid rooms.
    void BindPaidBuildings();
    void BuyIAP_MoneyTree_Button();
    void BuyIAP_UnlockRoom_Button();
    const TreeMoneyPopup treeMoneyPopup;
    const PayedRoomPopup payedRoomPopup;
    int payedRoomID = -1;

    // Lives and waking.
    void BindLivesAndWaking();
    void ShowLivesPopup();
    void CheckHeartsVideo();
    void BuyLivesPopup();
    void WatchRewardedVideosHeartsButton();
    void CheckWakeUpVideo();
    void WakeUpVideosButton();
    void WakeUpGemsButton();
    void WakeUpCancelButton();
    const LivesPopup notEnoughLivesPopup;
    const WakeUpPopup wakeUpPopup;

    // The selected item.
    void BindItemInfo();
    void MinimizeItemInfoPanel();
    void MaximizeItemInfoPanel();
    void OpenMoveableChest();
    Routine HoldOpening();
    void CollectBooster(RewardKind kind);
    void OpenRoyaleChest();
    void ButtonOpenRoyaleChest();
    void SellMoveableItem();
    void ButtonRotateMoveable();
    void ButtonCancelMovableSelection();
    void ButtonItemCollection() { OpenCollectionPanel(itemInfoTag); }
    void ShowDropRates(std::string_view descriptionTerm, std::string_view listTerm, const std::string& names);
    const DropRatesPopup dropRatesPopup;
    const RoyaleChestPopup royaleChestPopup;
    std::string itemInfoTag;
    bool openningMoveableItem = false;

    // Prompts.
    void BindPrompts();
    /// False when this build names no such page.
    bool OpenPage(std::string_view addressSetting);
    Routine VisitSocialPage(QuestType page);
    Routine UntilScreenIsFree();
    Routine RateMeCo();
    void ButtonRatePrompt();
    Routine RequestReviewsGoogle();
    Routine ShowNotificationPromptCo();
    void NotificationPermissionGranted();
    void ButtonNotificationsPrompt();
    const NoticePopup ratePopup, notificationsPopup, termsPopup;

    // Saving.
    void BindSavingNotice();
    void ButtonCloseSavingNotice();
    const NoticeView savingNotice;
    double wayShownSince = -1;  ///< game seconds: the bad news has waited for a hint or the hand since then
};

}  // namespace brisk
