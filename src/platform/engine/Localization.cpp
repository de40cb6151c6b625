#include "platform/engine/Localization.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/engine/Unicode.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

bool IsIsolate(char32_t character) { return character == kRightToLeftIsolate || character == kEndOfIsolate; }

/// Fills each line with as many words as take at most `width` characters, and breaks it at the space before the next.
std::u32string BreakGreedily(std::u32string split, int width) {
    char32_t* lastSpace = nullptr;
    int lineLength = 0, wordLength = 0;
    for (char32_t& character : split) {
        if (IsIsolate(character)) continue;
        ++lineLength;
        ++wordLength;
        if (character == '\n') {
            lineLength = wordLength = 0;
            lastSpace = nullptr;
        } else if (character == ' ') {
            wordLength = 0;
            lastSpace = &character;
        } else if (lineLength > width && lastSpace) {
            *lastSpace = '\n';
            lastSpace = nullptr;
            lineLength = wordLength;
        }
    }
    return split;
}

}  // namespace

Localization::Localization(Assets& assets, Log& log, std::string language) : log(log), language(std::move(language)) {
    const std::string open = IsRightToLeft() ? EncodeUtf8({&kRightToLeftIsolate, 1}) : "";
    const std::string close = IsRightToLeft() ? EncodeUtf8({&kEndOfIsolate, 1}) : "";
    try {
        for (const auto& [term, text] : Json::Load(assets, "text/" + this->language + ".json").Members()) {
            texts.emplace_hint(texts.end(), term,
                               text.Text().empty() ? "" : fmt::format("{}{}{}", open, text.Text(), close));
        }
    } catch (const DataError& error) {
        log.Error(error.what());
    }
}

const std::string& Localization::Translate(std::string_view term) {
    if (const auto known = texts.find(term); known != texts.end()) return known->second;
    const auto [entry, isNew] = unknown.emplace(term, "");
    if (isNew && !term.empty()) log.Error(fmt::format("Missing {} text for the term \"{}\"", language, term));
    return entry->second;
}

std::string Localization::Compose(std::initializer_list<std::string_view> pieces) const {
    std::string label;
    for (const std::string_view piece : pieces) label.insert(IsRightToLeft() ? 0 : label.size(), piece);
    return label;
}

std::string Localization::SplitLines(std::string_view text, int width) const {
    if (!IsRightToLeft()) return std::string(text);
    const auto lines = [](const std::u32string& broken) { return std::ranges::count(broken, U'\n'); };
    std::u32string split;
    const std::u32string decoded = DecodeUtf8(text);
    // Each paragraph as narrow as it can be with no more lines than at the full width, so that they come out of about
    // equal length and no short word is left alone on the last. A greedy break never takes more lines at a greater
    // width, so the narrowest such width is found by halving.
    for (std::size_t start = 0; start <= decoded.size();) {
        const std::size_t end = std::min(decoded.find(U'\n', start), decoded.size());
        const std::u32string paragraph = decoded.substr(start, end - start);
        start = end + 1;
        const auto count = lines(BreakGreedily(paragraph, width));
        int fits = width;
        for (int tooNarrow = 0; fits - tooNarrow > 1;) {
            const int middle = tooNarrow + (fits - tooNarrow) / 2;
            (lines(BreakGreedily(paragraph, middle)) > count ? tooNarrow : fits) = middle;
        }
        split += BreakGreedily(paragraph, fits);
        split += U'\n';
    }
    if (!split.empty()) split.pop_back();
    return EncodeUtf8(split);
}

std::string WithoutIsolates(std::string_view text) {
    std::u32string plain = DecodeUtf8(text);
    std::erase_if(plain, IsIsolate);
    return EncodeUtf8(plain);
}

}  // namespace brisk
