/*
 * Raises an older record to the newest version by running, in order, the steps that its
 * `gameVersion` has not reached. The steps edit the record in place, and their table sets both
 * order and target versions.
 */
#include "state/save/SaveUpgrade.h"

#include <fmt/core.h>

#include "platform/services/Log.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

struct UpgradeStep {
    int version;
    void (*apply)(SaveData&);
};

void TakeNewPrices(SaveData& save) { save.gameVersionPrices = true; }

// Sets the prices flag too, since a record at 1080 to 1199 skips the first step.
void AddEvents(SaveData& save) {
    TakeNewPrices(save);
    save.currentEventID = -1;
    save.mergeEventState = save.winEventState = save.hatchEventState = 0;
}

void AddDailyBonus(SaveData& save) {
    save.dailyBonusDay = 0;
    save.lastLoginDate = "";
    save.dailyBonusDate = longPastBonusDate;
}

void RecheckItemPlaces(SaveData& save) {
    save.levelAttempt = 0;
    save.moveablePosUpdate = true;
}

void AddSpecialOffers(SaveData& save) {
    save.specialOffersLeft = 0;
    save.specialOfferTag = save.specialOfferDate = "";
}

// Must stay in ascending order: each step raises `gameVersion`, so a lower one placed later would
// be skipped. A record at 1400 runs 1520, 1530 and 1600.
constexpr UpgradeStep steps[] = {
    {1080, TakeNewPrices},     {1200, AddEvents},         {1400, AddDailyBonus},
    {1520, RecheckItemPlaces}, {1530, RecheckItemPlaces}, {1600, AddSpecialOffers},
};

}  // namespace

bool CheckGameVersion(SaveData& save, Log& log) {
    const int versionRead = save.gameVersion;
    for (const auto& [version, apply] : steps) {
        if (save.gameVersion >= version) continue;
        log.Info(
            fmt::format("Updating save structure to {}.{}.{:02}", version / 1000, version / 100 % 10, version % 100));
        save.gameVersion = version;
        apply(save);
    }
    return save.gameVersion != versionRead;
}

}  // namespace brisk
