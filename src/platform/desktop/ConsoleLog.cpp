/*
 * Sends every level through one helper, so that levels differ only in their prefix.
 */
#include "platform/desktop/ConsoleLog.h"

#include <cstdio>

namespace brisk {
namespace {

void Print(const char* prefix, std::string_view line) {
    // A string_view need not end in a null, so its length bounds the output.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

void ConsoleLog::Info(std::string_view line) { Print("", line); }
void ConsoleLog::Warning(std::string_view line) { Print("warning: ", line); }
void ConsoleLog::Error(std::string_view line) { Print("error: ", line); }

}  // namespace brisk
