#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Localization.h"
#include "platform/services/DateTime.h"

namespace brisk {

/// A term followed by a date with its month translated, such as "Ends 14 March, 23:00".
inline std::string DateLabel(Localization& texts, std::string_view term, DateTime time) {
    return texts.Compose({texts.Translate(term), " ", FormatDate(time, "dd"), " ",
                          texts.Translate(MonthName(time.Parts().month)), texts.IsRightToLeft() ? "،" : ",", " ",
                          FormatDate(time, "H:mm")});
}

}  // namespace brisk
