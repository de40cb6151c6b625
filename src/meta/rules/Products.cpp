/*
 * Takes a purchase proof out of a store receipt, treating bad JSON as null and a missing text as
 * an empty one.
 */
#include "meta/rules/Products.h"

#include "platform/services/Json.h"

namespace brisk {
namespace {

/// Null when the text is no JSON.
Json Parse(std::string_view text, const char* what) {
    try {
        return Json::Parse(text, what);
    } catch (const DataError&) {
        return Json::Parse("null", what);
    }
}

std::string TextAt(const Json& object, const char* key) {
    if (!object.IsObject()) return {};
    const Json entry = object[key];
    return entry.IsText() ? entry.Text() : std::string();
}

}  // namespace

std::optional<PurchaseProof> ReadReceipt(std::string_view receipt) {
    const Json record = Parse(receipt, "the receipt");
    if (!record.IsObject()) return std::nullopt;
    // The payload is JSON held as text inside JSON, so it is parsed a second time. Without its
    // fields the proof still comes back, with empty texts.
    const Json payload = Parse(TextAt(record, "Payload"), "the receipt's payload");
    return PurchaseProof{TextAt(payload, "json"), TextAt(payload, "signature")};
}

}  // namespace brisk
