#pragma once

#include <string>
#include <string_view>

namespace brisk {

class Localization;

/// A date such as "14 March, 23:00" with its month translated, and its words in the language's order.
std::string TranslateDate(Localization& texts, std::string_view date);

/// A term followed by a translated date, such as "Ends 14 March, 23:00".
std::string DateLabel(Localization& texts, std::string_view term, std::string_view date);

}  // namespace brisk
