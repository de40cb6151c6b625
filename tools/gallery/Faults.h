#pragma once

#include <string>
#include <vector>

namespace brisk {

class Harness;

/// What is wrong with the screen and can be found without drawing it. A line for each text that is English among
/// Persian, too small, off the screen or over another, and for each button that is off the screen or that its
/// neighbours leave less room than a fingertip needs.
std::vector<std::string> FaultsOnScreen(const Harness& game);

}  // namespace brisk
