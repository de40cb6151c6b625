#pragma once

#include <string>

namespace brisk {

class Harness;

/// Carries out one line of the driver's language and answers with one line of JSON.
std::string RunCommand(Harness& game, const std::string& line);

}  // namespace brisk
