#include "state/SavingWatch.h"

#include <algorithm>

#include "state/GameData.h"

namespace brisk {
namespace {

/// Short enough that a notice seems to follow what caused it, and long enough to cost nothing while a teller is busy.
constexpr double lookSeconds = 0.1;

}  // namespace

void SavingWatch::Listen(Ref<SavingNotices> teller) {
    std::erase_if(tellers, [](const Ref<SavingNotices>& old) { return !old; });
    tellers.push_back(std::move(teller));
}

void SavingWatch::OnFirstRun() {
    gameData = object().Get<GameData>();
    gameData->ListenToSaving(this);
    // A write before this first run, such as a new game's, has not been heard.
    SavingChanged();
}

void SavingWatch::SavingChanged() {
    if (!telling.IsRunning()) telling = StartRoutine(Tell());
}

Routine SavingWatch::Tell() {
    // A failure that mends itself before anyone could be told needs no word, and one that comes back before the
    // mending was told is still the same failure.
    while (gameData->SavingFails() != toldItFails) {
        // The news waits for the write that brought it to be over, and then for the teller to be free.
        co_await Seconds(lookSeconds);
        const bool fails = gameData->SavingFails();
        SavingNotices* teller = Teller();
        if (fails != toldItFails && teller && (fails ? teller->TellSavingFails() : teller->TellSavingWorks())) {
            toldItFails = fails;
        }
    }
}

SavingNotices* SavingWatch::Teller() {
    const auto present = std::ranges::find_if(tellers.rbegin(), tellers.rend(),
                                              [](const Ref<SavingNotices>& teller) { return teller.Get(); });
    return present == tellers.rend() ? nullptr : present->Get();
}

void ListenForSaving(const Component& anyComponent, Ref<SavingNotices> teller) {
    if (auto* watch = anyComponent.FindAny<SavingWatch>()) watch->Listen(std::move(teller));
}

}  // namespace brisk
