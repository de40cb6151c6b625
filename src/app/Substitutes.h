#pragma once

namespace brisk {

class Object;

/// Stands in for the tutorial and the cut-scenes: a new game skips them, and a cage opens at once.
void AddStorySubstitutes(Object& survivingRoot);

}  // namespace brisk
