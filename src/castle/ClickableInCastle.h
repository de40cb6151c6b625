#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "castle/TapManager.h"
#include "castle/rules/Buildings.h"
#include "castle/rules/TileCastle.h"
#include "castle/views/BuildingView.h"
#include "platform/engine/Component.h"
#include "state/CastleData.h"

namespace brisk {

class BoardCastle;
class CreatureInCastle;
struct Creature;

/// A building or a closed door: something fixed that answers to taps and shows how things stand with it.
class ClickableInCastle final : public Component, public TapListener {
public:
    ClickableInCastle(BoardCastle& board, ClickableObjectType kind, int roomID, TileCastle tile, BuildingView view);

    // Taps (ClickableInCastle.cpp)

    TileBlock Block() const { return {tile, FootprintOfBuilding(clickableObjectType)}; }
    void SetVisible(bool visible);
    void OnMoveableMouseDown();
    void OnTapDetected(bool isDoubleTap) override;
    void ShowHintBubble();
    void HideHintBubble();

    // Doors and crystals (DoorsAndCrystals.cpp)

    bool IsAffordable() const { return hitPoints >= hitPointsOriginal; }
    void UpdateScore(int value);
    void ShowActivateButton();
    void OpenRoom();
    void ActivateCrystal();
    /// Lights the crystal for good.
    void ActiveCrystalFX();

    // Work places (WorkPlaces.cpp)

    /// Its box or its gold is there.
    bool IsAvailableForWork() const;
    bool IsAvailableForWorkForType(std::string_view creatureType) const;
    void WorkStartFurnitureOrGold(CreatureInCastle& creature);
    void WorkCompleteFurniture();
    void WorkCompleteGoldMine();

    // What the other buildings show (BuildingStatus.cpp)

    void UpdateTreasury(const std::string& text);
    void UpdateMoneyTreeStatus();
    void UpdateMoneyTreeTimer(const std::string& text);
    void UpdateUnlockRoomStatus();
    void UpdateBallVideos(bool isActive);
    void UpdateReserveItems();
    void UpdateCreatureTimer(const std::string& text);
    /// In minutes.
    int MaxSleepingTime() const;
    void WakeUpAllCreatures();
    void WakeUpCreature(std::shared_ptr<Creature> creature);

    const ClickableObjectType clickableObjectType;
    const int roomID;
    const TileCastle tile;
    BuildingView view;

    int hitPoints = 0;          ///< a door's keys or a crystal's score, as far as the player has them
    int hitPointsOriginal = 0;  ///< and as many as it takes
    bool isActivated = false;
    bool isBallActive = false;
    Ref<CreatureInCastle> takenByCreature;
    std::optional<TimeOfDay> creaturesGlobalTime;  ///< none until the house has had its first timer text

private:
    void OnFirstRun() override;
    void ClickAnimation();
    void SingleTapped();
    void DoubleTapped();
    int StateOfRoom() const;

    void UpdateHPBar(int oldPoints);
    void DoorTapped();
    void CrystalTapped();
    bool BeginActivation();
    Routine Unlock();
    Routine Charge();
    bool CanStillPay(int owned);

    void OrderCreatureToWork();
    Routine RestoreFurniture();
    Routine RestoreGoldmine();
    void Restock();

    void ShowOnBar(float fill, const std::string& text) const;
    Routine Wake(std::shared_ptr<Creature> creature);

    Ref<BoardCastle> board;
    RoutineHandle barRoutine;
};

}  // namespace brisk
