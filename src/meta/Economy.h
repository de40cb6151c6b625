#pragma once

namespace brisk {

class GameStartManager;

/// Builds the quests, shop, collection, store, videos, offers, daily bonus and events below the controller, and their
/// panels into its interface, which must exist already.
void BuildEconomy(GameStartManager& controller);

}  // namespace brisk
