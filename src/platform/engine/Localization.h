#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace brisk {

class Assets;
class Log;

/// The texts of one language, from "text/<Language>.json".
///
/// A right-to-left translation comes wrapped in Unicode isolates. A label can therefore be joined from pieces in
/// left-to-right screen order, and each translated piece still reads from the right.
class Localization {
public:
    Localization(Assets& assets, Log& log, std::string language);

    const std::string& CurrentLanguage() const { return language; }
    bool IsRightToLeft() const { return language == "Persian"; }
    bool HasTerm(std::string_view term) const { return texts.contains(term); }
    /// An unknown term is logged, once, and gives the empty text.
    const std::string& Translate(std::string_view term);

    /// Joins pieces given in reading order, so `Compose({Tr("LEVEL"), " ", "12"})` suits both directions.
    std::string Compose(std::initializer_list<std::string_view> pieces) const;
    /// A right-to-left text broken between words into lines of at most `width` characters; any other is unchanged.
    std::string SplitLines(std::string_view text, int width) const;

private:
    Log& log;
    std::string language;
    std::map<std::string, std::string, std::less<>> texts, unknown;
};

/// The text without the marks that fix its direction.
std::string WithoutIsolates(std::string_view text);

}  // namespace brisk
