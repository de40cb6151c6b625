#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/Math.h"
#include "state/QuestType.h"

// What the castle asks of the rest of the game. A component above implements each interface, and the board finds it
// when it first runs. Points are world points. Every call returns at once: what takes time, it starts.

namespace brisk {

class ClickableInCastle;
struct Creature;

/// The counters along the top of the screen.
class CastleCounters {
public:
    virtual ~CastleCounters() = default;

    /// Coins and gems.
    virtual void UpdateCurrencyNumber() = 0;
    virtual void UpdateManaNumber() = 0;
    virtual void UpdateKeysNumber() = 0;
    virtual void UpdateCreatureButtonBadge() = 0;
    /// The amount is in the record already; icons fly from the point to the counter.
    virtual void ShowManaAnimation(glm::vec2 point, int amount, bool isUiAnimation) = 0;
    virtual void ShowCoinsAnimation(glm::vec2 point, int amount, bool isUiAnimation) = 0;
    /// The treasury passes on what its bar reads, every frame.
    virtual void SetDailyCoinsLevelText(const std::string& text) = 0;
};

/// The banner, popups and panels that cover the castle.
class CastlePanels {
public:
    virtual ~CastlePanels() = default;

    virtual bool IsUIOpen() const = 0;
    virtual bool PopupClosedJustNow() const = 0;
    /// The text is translated already.
    virtual void ShowFloatingText(std::string text) = 0;

    virtual void UpdateItemInfoPanel(std::string itemTag) = 0;
    virtual void HideItemInfoPanel() = 0;
    virtual void ShowLuckyEggInfo() = 0;
    virtual void ShowBasketInfo(std::string itemTag) = 0;

    virtual void OpenCrystalPopup() = 0;
    virtual void UpdateCrystalPopupBar(int points, int required) = 0;
    virtual void OpenTreasury() = 0;
    virtual void OpenCreaturesPanel() = 0;
    virtual void OpenBonusesMenu() = 0;
    virtual void OpenPayedRoomPopup(int roomID) = 0;
    virtual void OpenTreeMoneyPopup() = 0;
    virtual void TreeMoneyCollect() = 0;
    /// Offers to wake the board's `creatureToWakeUp` for gems or for a video.
    virtual void OpenWakeUpPopup(int gems, std::string picture) = 0;

    virtual void PlayGame() = 0;
    virtual void BackButton() = 0;
    virtual void CoinsButton() = 0;
};

/// What of the interface stands over the castle all the time: the top bar and the buttons down the sides of the
/// screen. The signs over the castle keep clear of them. Boxes are in screen units.
class CastleScreenCover {
public:
    virtual ~CastleScreenCover() = default;

    /// Those that are shown.
    virtual std::vector<Rect> ShownSideButtons() const = 0;
    /// The top bar and what hangs below it, such as the key counter and the card of advice: those that are shown.
    virtual std::vector<Rect> ShownTopCovers() const = 0;
    /// While a scene of the story plays, the interface steps aside, and the castle's signs go with it, so that none
    /// stands over those who speak.
    virtual bool IsInterfaceAside() const = 0;
};

class CastleQuests {
public:
    virtual ~CastleQuests() = default;

    virtual void FirstStart() = 0;
    virtual void IncrementDailyQuest(QuestType type) = 0;
    virtual void IncrementCampaignQuest(QuestType type) = 0;
};

class CastleCollection {
public:
    virtual ~CastleCollection() = default;

    virtual void CreateCollectionProgress() = 0;
    virtual void TryAddTagInCollection(const std::string& tag) = 0;
    virtual void CheckItemsInRoomForCollection(int roomID) = 0;
};

class CastleShop {
public:
    virtual ~CastleShop() = default;

    virtual void SetupShopPrices() = 0;
    /// Raises the good's saved coin price after a purchase.
    virtual void IncreasePrice(const std::string& tag) = 0;
};

/// What the castle needs to know of the timed event that is running.
struct RunningEvent {
    bool isMergePhase = false;
    bool isHatchPhase = false;
    bool giveExtraCreature = false;
    std::string eventShellTag;
    std::string eventEggTag;
};

class CastleEvents {
public:
    virtual ~CastleEvents() = default;

    virtual std::optional<RunningEvent> CurrentEvent() const = 0;
};

class CastleTutorial {
public:
    virtual ~CastleTutorial() = default;

    /// Clears `isTutorialMove` and the hand's target.
    virtual void StopPointing() = 0;
    virtual void UpdateTutorialSteps() = 0;
    virtual void EnableFeaturesAfterTutorial() = 0;
};

/// The director of the cut-scenes.
class CastleCinematics {
public:
    virtual ~CastleCinematics() = default;

    virtual bool IsWaitingForCamera() const = 0;
    virtual bool IsCutsceneFinished() const = 0;

    virtual void SetCameraPos(glm::vec2 point) = 0;
    virtual void PlayEpicEffect(float showTime, glm::vec2 point, float cameraSize) = 0;
    virtual void PlayCameraShake() = 0;
    virtual void PlayCameraStomp() = 0;
    virtual void PlayDialogAfterDoor(ClickableInCastle& crystal) = 0;

    /// The text is translated already.
    virtual void ShowNewCreatureName(std::string name) = 0;
    /// A cage scene takes the first creature born during it for its prisoner.
    virtual void OnCreatureBorn(Creature& creature) = 0;
};

}  // namespace brisk
