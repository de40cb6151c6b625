/*
 * Translates the month inside a date written in English order and lets Compose arrange the pieces
 * for the language. DateLabel puts a translated term in front.
 */
#include "meta/views/DateLabel.h"

#include <algorithm>

#include "platform/engine/Localization.h"
#include "platform/services/DateTime.h"

namespace brisk {
namespace {

std::string TranslatePiece(Localization& texts, std::string_view piece) {
    for (int month = 1; month <= 12; ++month) {
        if (piece == MonthName(month)) return texts.Translate(piece);
    }
    // Numbers, spaces and unknown words pass unchanged; a comma becomes the Arabic one in
    // right-to-left languages.
    return std::string(piece == "," && texts.IsRightToLeft() ? "،" : piece);
}

}  // namespace

std::string TranslateDate(Localization& texts, std::string_view date) {
    std::string translated;
    // "14 March" splits into "14", " " and "March". At a separator the search gives 0, and the max
    // raises it to 1; without that the loop would never end.
    while (!date.empty()) {
        // A piece is a word, a number, or one of the separators.
        const std::string_view piece = date.substr(0, std::max<std::size_t>(date.find_first_of(" ,"), 1));
        translated = texts.Compose({translated, TranslatePiece(texts, piece)});
        date.remove_prefix(piece.size());
    }
    return translated;
}

std::string DateLabel(Localization& texts, std::string_view term, std::string_view date) {
    return texts.Compose({texts.Translate(term), " ", TranslateDate(texts, date)});
}

}  // namespace brisk
