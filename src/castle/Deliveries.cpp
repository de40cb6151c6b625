/*
 * Holds delayed actions under numbered tickets until their time comes or DeliverPending runs them
 * early. CreateNewMoveables uses this to make items appear one after another.
 */
#include "castle/BoardCastle.h"
#include "state/GameData.h"

namespace brisk {

void BoardCastle::DeliverAfter(float seconds, std::function<void()> delivery) {
    pendingDeliveries.emplace(++lastTicket, std::move(delivery));
    StartRoutine(AwaitDelivery(lastTicket, seconds));
}

Routine BoardCastle::AwaitDelivery(int ticket, float seconds) {
    co_await Seconds(seconds);
    Deliver(ticket);
}

void BoardCastle::Deliver(int ticket) {
    // Taken out before it is called, so it runs once: a routine whose ticket was delivered early
    // finds nothing.
    if (const auto pending = pendingDeliveries.extract(ticket)) pending.mapped()();
}

void BoardCastle::DeliverPending() {
    while (!pendingDeliveries.empty()) Deliver(pendingDeliveries.begin()->first);
}

void BoardCastle::CreateNewMoveables(TileCastle tile, int newItems, const std::string& tag, float delay,
                                     bool isSpread) {
    for (int number = 1; number <= newItems; ++number) {
        // Without extra delay, the first item comes after 0.4 seconds and the third after 0.6.
        DeliverAfter(delay + 0.3f + 0.1f * static_cast<float>(number), [=, this] {
            CreateNewMoveableNear(tile, tag, {.isAddingScore = true, .isSpread = isSpread});
            // Only the last item saves, once for the whole batch.
            if (number < newItems) return;
            gameData->SaveMoveables();
            TryAddTagInCollection(tag);
        });
    }
}

}  // namespace brisk
