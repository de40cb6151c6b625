#include "meta/rules/Products.h"

#include <nlohmann/json.hpp>

namespace brisk {
namespace {

nlohmann::json Parse(std::string_view text) { return nlohmann::json::parse(text, nullptr, false); }

std::string TextAt(const nlohmann::json& object, const char* key) {
    const auto entry = object.find(key);
    return entry != object.end() && entry->is_string() ? entry->get<std::string>() : std::string();
}

}  // namespace

std::optional<PurchaseProof> ReadReceipt(std::string_view receipt) {
    const nlohmann::json record = Parse(receipt);
    if (!record.is_object()) return std::nullopt;
    const nlohmann::json payload = Parse(TextAt(record, "Payload"));
    return PurchaseProof{TextAt(payload, "json"), TextAt(payload, "signature")};
}

}  // namespace brisk
