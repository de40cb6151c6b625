/*
 * Runs a pretend shop whose outcomes are queued as answers and reach the listener through `Poll`.
 * `InitiatePurchase` puts a product at the checkout, and `Confirm` or `Cancel` takes it off again.
 * A confirmed purchase is written to disk before its delivery is queued, and stays listed until
 * `Acknowledge` removes it. Each `Initialize` that connects delivers what is still listed, so the
 * listener may get the same purchase more than once.
 */
#include "platform/desktop/LocalStore.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/services/Files.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"

namespace brisk {

// Used by `Write` for the list. Reading goes through `ReadPurchase` instead, so that it works on
// `Json` like the rest of the constructor.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Purchase, productId, transactionId, receipt)

namespace {

Purchase ReadPurchase(const Json& kept) {
    return {kept["productId"].Text(), kept["transactionId"].Text(), kept["receipt"].Text()};
}

/// Shaped like a real one, but it proves nothing.
std::string Receipt(const std::string& productId, const std::string& transactionId) {
    const nlohmann::json order{{"productId", productId}, {"orderId", transactionId}};
    // The order is dumped to text inside the payload, and the payload to text inside the receipt,
    // so a reader has to parse three times to reach the product id.
    const nlohmann::json payload{{"json", order.dump()}, {"signature", "unsigned-" + transactionId}};
    return nlohmann::json{{"Store", "local"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
}

}  // namespace

LocalStore::LocalStore(Files& files, const Settings& settings, Log& log)
    : files(files), settings(settings), log(log), path(files.FilesDirectory() + "/purchases.json") {
    try {
        const auto text = ReadJsonText(files, path);
        if (!text) return;
        const Json kept = Json::Parse(*text, path);
        const Json list = kept["unacknowledged"];
        if (!list.IsArray()) list.Fail("should be a list");
        // Filled apart from the member, so a damaged entry halfway leaves the store with no
        // purchases and not with some of them.
        std::vector<Purchase> read;
        for (const Json& purchase : list.Items()) read.push_back(ReadPurchase(purchase));
        // Clamped while still 64 bits wide, so the cast fits an int and `Confirm` has room to
        // count on: -5 becomes 0, and 5,000,000,000 becomes 1,000,000,000.
        purchasesMade = static_cast<int>(std::clamp<std::int64_t>(kept["purchasesMade"].Int64(), 0, 1'000'000'000));
        unacknowledged = std::move(read);
    } catch (const DataError& error) {
        log.Warning(error.what());
        // The next write would replace it, and with it any purchase that was paid for and not yet delivered.
        KeepDamagedFile(files, path, "purchases", "are", log);
    }
}

void LocalStore::Initialize(std::vector<ProductListing> products) {
    // A delivery dropped here is not lost, since its purchase is still in `unacknowledged` and is
    // queued again below.
    answers.Clear();
    atCheckout.reset();
    if (settings.Get("storeUnreachable") == "true") {
        return answers.Send([](StoreListener& listener) { listener.OnInitializeFailed("PurchasingUnavailable"); });
    }

    listings = std::move(products);
    std::vector<StoreProduct> catalogue;
    for (const ProductListing& product : listings) catalogue.push_back({product.id, PriceText(product)});
    // Queued ahead of the old purchases, so the listener has the catalogue before they arrive. The
    // list is captured by value because the answer runs after this method has returned.
    answers.Send([catalogue](StoreListener& listener) { listener.OnInitialized(catalogue); });
    for (const Purchase& purchase : unacknowledged) Deliver(purchase);
}

std::string LocalStore::PriceText(const ProductListing& product) const {
    // Whole numbers avoid rounding: 1205 cents give 12 and 5, written as "$12.05".
    return fmt::format("${}.{:02}", product.usdCents / 100, product.usdCents % 100);
}

void LocalStore::InitiatePurchase(std::string_view productId) {
    const auto listing = std::ranges::find(listings, productId, &ProductListing::id);
    if (listing == listings.end()) {
        // No listings at all means that the store never connected, which gets a different reason
        // from an unknown product.
        Refuse(std::string(productId), listings.empty() ? "PurchasingUnavailable" : "ProductUnavailable");
    } else if (atCheckout) {
        // Only the new request is refused; the product already at the checkout stays there.
        Refuse(listing->id, "ExistingPurchasePending");
    } else {
        atCheckout = *listing;
    }
}

void LocalStore::Confirm() {
    // Empties the checkout whatever comes next, so a second `Confirm` finds nothing and does
    // nothing.
    const auto product = std::exchange(atCheckout, std::nullopt);
    if (!product) return;
    // The game grants a transaction once ever, so an id must never come again, even after the ledger is lost.
    const std::string transactionId =
        fmt::format("local-{:08x}{:08x}-{}", std::random_device()(), std::random_device()(), ++purchasesMade);
    unacknowledged.push_back({product->id, transactionId, Receipt(product->id, transactionId)});
    // Saved first, delivered after: if the game is killed in between, the purchase is on disk and
    // is delivered in the next run.
    if (Write()) return Deliver(unacknowledged.back());
    // Nothing was delivered, so the purchase is taken back. The counter stays raised, which only
    // leaves a gap in the numbers.
    unacknowledged.pop_back();
    Refuse(product->id, "PaymentDeclined");
}

void LocalStore::Cancel() {
    if (const auto product = std::exchange(atCheckout, std::nullopt)) Refuse(product->id, "UserCancelled");
}

bool LocalStore::Acknowledge(const Purchase& purchase) {
    // Compared by transaction and not by product, since the same product can be bought several
    // times.
    const auto isIt = [&](const Purchase& kept) { return kept.transactionId == purchase.transactionId; };
    std::erase_if(unacknowledged, isIt);
    // Writes even when nothing matched, and the result tells only whether the write worked.
    return Write();
}

void LocalStore::Deliver(const Purchase& purchase) {
    answers.Send([purchase](StoreListener& listener) { listener.OnPurchaseCompleted(purchase); });
}

void LocalStore::Refuse(std::string productId, std::string reason) {
    answers.Send([productId, reason](StoreListener& listener) { listener.OnPurchaseFailed(productId, reason); });
}

bool LocalStore::Write() {
    // The two names have to match those that the constructor reads.
    const nlohmann::json kept{{"purchasesMade", purchasesMade}, {"unacknowledged", unacknowledged}};
    const FileResult written = files.Write(path, kept.dump(2));
    if (!written) log.Error("The store's purchases could not be saved: " + written.error);
    return static_cast<bool>(written);
}

}  // namespace brisk
