#pragma once

#include <vector>

#include "meta/EconomyManager.h"
#include "meta/rules/Rewards.h"
#include "meta/views/BonusViews.h"
#include "platform/services/DateTime.h"

namespace brisk {

/// The daily bonus: a calendar of 28 gifts, of which the next can be taken each day from five in the morning.
class BonusesManager final : public EconomyManager {
public:
    BonusesManager(BonusView view, std::vector<RewardKind> gifts);

    void OpenBonusesMenu();
    void CloseBonusesMenu();
    void DailyBonusVideoWatched(bool result);

    bool dailyBonusActive = false;  ///< a gift is waiting

private:
    void OnFirstRun() override;
    Routine CheckDailyBonus();
    int Today() const;
    DateTime NextGiftTime() const;
    bool CostsAVideo() const;
    void FollowClockSetBack();
    void TryCollectDailyBonus();
    void DailyBonusCollected();
    Routine StampWhenSeen(int day);
    void NumberInstances();
    void UpdateInstances();
    void TextDateUpdate();
    void SetGiftWaiting(bool isWaiting);
    void ButtonClose();

    BonusView view;
    std::vector<RewardKind> gifts;
    std::vector<BonusInstPanel> cells;
};

}  // namespace brisk
