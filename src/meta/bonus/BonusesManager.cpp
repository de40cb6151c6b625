/*
 * Runs a calendar of gifts from two saved values, the day reached and the stamp of the last take.
 * A routine polls the clock once a second and raises dailyBonusActive when the next gift's time
 * has passed, and cells and labels are drawn from that flag and the saved day. Collecting leads
 * straight to the grant or through a rewarded video whose result arrives in
 * DailyBonusVideoWatched. Both successful ways end in DailyBonusCollected, which moves the day and
 * the stamp on together.
 */
#include "meta/bonus/BonusesManager.h"

#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "meta/rules/DailyBonus.h"
#include "meta/videos/RewardedAds.h"
#include "meta/views/DateLabel.h"
#include "platform/engine/Engine.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "state/GameData.h"
#include "state/UISoundManager.h"

namespace brisk {

BonusesManager::BonusesManager(BonusView view, std::vector<RewardKind> gifts)
    : view(std::move(view)), gifts(std::move(gifts)) {}

void BonusesManager::OnFirstRun() {
    view.popup.close->OnClick(this, &BonusesManager::ButtonClose);
    NumberInstances();
    UpdateInstances();
    StartRoutine(CheckDailyBonus());
}

// Must run once and before UpdateInstances, which indexes cells by day. The gifts list needs at
// least dailyBonusDays entries, as nothing checks its length here.
void BonusesManager::NumberInstances() {
    for (int day = 0; day < dailyBonusDays; ++day) {
        cells.push_back(BuildBonusCell(*view.panelGrid, day + 1, GetRewardSprite(gifts[day])));
        // The cells share one handler, which takes today's gift and isn't told which cell was
        // pressed.
        cells.back().bottonCollect->OnClick(this, &BonusesManager::TryCollectDailyBonus);
    }
}

// The clamp keeps a saved day outside the calendar from indexing past gifts and cells: with 28
// days, 30 becomes 27 and -1 becomes 0.
int BonusesManager::Today() const { return std::clamp(record().dailyBonusDay, 0, dailyBonusDays - 1); }

DateTime BonusesManager::NextGiftTime() const {
    return NextDailyBonusTime(services().clock.FromText(record().dailyBonusDate.value_or("")));
}

// With no ad loaded the gift is free for everyone, so a lack of ads can't hold it back.
bool BonusesManager::CostsAVideo() const { return record().spenderLevel <= 0 && Require<RewardedAds>().IsAdLoaded(); }

Routine BonusesManager::CheckDailyBonus() {
    while (true) {
        co_await Seconds(1);
        FollowClockSetBack();
        // Skipped while a gift waits, so the cells and the board are told once, not every second.
        if (!dailyBonusActive && services().clock.Now() > NextGiftTime()) SetGiftWaiting(true);
    }
}

/// A gift taken under a clock that was far ahead counts as today's, or the next would be as far away.
void BonusesManager::FollowClockSetBack() {
    const Clock& clock = services().clock;
    // No journey between time zones puts the next gift this far off.
    if (NextGiftTime() - clock.Now() <= std::chrono::days(3)) return;
    // Only the date is rewritten. The day stays, so the calendar neither skips nor repeats a gift.
    record().dailyBonusDate = clock.ToText(DailyBonusStamp(clock.Now()));
    gameData().SaveData();
    TextDateUpdate();
}

void BonusesManager::SetGiftWaiting(bool isWaiting) {
    dailyBonusActive = isWaiting;
    UpdateInstances();
    board().UpdateBallVideos(isWaiting);
}

void BonusesManager::UpdateInstances() {
    // With today at 3, cells 0 to 2 are collected, cell 3 can be taken only while a gift waits,
    // and the others keep the default state.
    const int today = Today();
    for (int day = 0; day < dailyBonusDays; ++day) {
        if (day < today) {
            cells[day].StateCollected();
        } else if (day == today && dailyBonusActive) {
            cells[day].StateAvailabeToCollect();
        } else {
            cells[day].StateDefault();
        }
    }
    TextDateUpdate();
}

void BonusesManager::TextDateUpdate() {
    const std::string date = FormatDate(NextGiftTime(), "dd MMMM, H:mm");
    view.textGiftWaiting->object().SetActive(dailyBonusActive);
    view.textNextDailyBonus->object().SetActive(!dailyBonusActive);
    view.textNextDailyBonus->SetText(DateLabel(engine().localization(), "Bonuses_Timer", date));
}

void BonusesManager::OpenBonusesMenu() {
    view.popup.title->SetText(Tr(CostsAVideo() ? "WATCH VIDEO" : "Bonuses_Header_Daily"));
    UpdateInstances();
    OpenPopup(*view.popup.root);
}

void BonusesManager::CloseBonusesMenu() { ClosePopup(*view.popup.root); }

void BonusesManager::ButtonClose() {
    PlayButtonSound();
    CloseBonusesMenu();
}

void BonusesManager::TryCollectDailyBonus() {
    if (!CostsAVideo()) return DailyBonusCollected();
    if (auto* sounds = Find<UISoundManager>()) sounds->MenuMusicPause();
    Require<RewardedAds>().ShowAd(RewardedAdsType::DailyBonus);
}

void BonusesManager::DailyBonusVideoWatched(bool result) {
    // Resumes the music that TryCollectDailyBonus paused, whatever the result. After a failed
    // video the gift is still waiting.
    if (auto* sounds = Find<UISoundManager>()) sounds->MenuMusicPlay();
    if (result) return DailyBonusCollected();
    CloseBonusesMenu();
    controller().ShowFloatingTerm("floating_failed_ads");
}

void BonusesManager::DailyBonusCollected() {
    // A second press, or a video that ends after the gift was taken, finds the flag down and
    // grants nothing.
    if (!dailyBonusActive) return;
    RewardSet gift;
    // Read before the saved day moves on, since both the gift and the cell to stamp belong to the
    // old day.
    const int today = Today();
    gift[gifts[today]] = 1;

    const Clock& clock = services().clock;
    record().dailyBonusDay = NextDailyBonusDay(today);
    record().dailyBonusDate = clock.ToText(DailyBonusStamp(clock.Now()));
    SetGiftWaiting(false);
    // The grant's write carries the new day too, so the record never holds one without the other.
    controller().GiveRewards(gift);
    StartRoutine(StampWhenSeen(today));
}

/// The day's tick is stamped once the gift's popup has left the calendar in sight again.
Routine BonusesManager::StampWhenSeen(int day) {
    co_await NextFrame();
    while (controller().IsShowingRewards()) co_await NextFrame();
    if (auto* stamp = cells[day].checkMark->Get<Animator>()) stamp->Play("stamp");
}

}  // namespace brisk
