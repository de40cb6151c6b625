/*
 * Drives the castle through the buttons and objects that a player would touch. Most actions do one
 * small step and return whether they found something to do, so callers can chain them or repeat
 * them until nothing is left. GetToTheCastle and CloseSomething are the pair that clears the view,
 * and EnterLevelAsAPlayer loops over both before it starts a level. Errors carry the text of
 * Situation.
 */
#include "drive/CastleBot.h"

#include <fmt/format.h>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "meta/GameStartManager.h"
#include "meta/panels/ConfirmPanel.h"
#include "state/SaveData.h"
#include "story/CinematicManager.h"

namespace brisk {

BoardCastle& CastleBot::board() const { return game.Get<BoardCastle>(); }

bool CastleBot::TapIfShown(std::string_view name) {
    if (!game.CanTap(name)) return false;
    game.Tap(name);
    game.Wait(kPause);
    return true;
}

// Takes one step towards the castle and returns true, so it is called until it returns false. A
// running level is played to its end within one call. False says that the curtain is open and no
// scene is playing, though a panel may still cover the castle.
bool CastleBot::GetToTheCastle() {
    if (game.engine().SceneName() == "Gameplay") {
        // The last argument goes up with each level, 1, 2, 3, so that no two levels of this bot
        // get the same.
        LevelBot(game, levelStyle, static_cast<std::uint64_t>(++levelsPlayed)).PlayLevel();
    } else if (game.engine().SceneName() != "MainMenu") {
        game.EnterCastle();
    } else if (game.Get<GameStartManager>().IsCurtainClosed() || !game.Get<CinematicManager>().IsIdle()) {
        if (!TapIfShown("DialogButton")) game.Wait(0.2);
    } else {
        return false;
    }
    return true;
}

bool CastleBot::CloseSomething() {
    for (const char* gift : {"RewardCollect", "PayoutCoins", "EventOverOK", "SavingFailsOK"}) {
        if (TapIfShown(gift)) return true;
    }
    // With no panel open, only the item's own box can be left to close.
    if (!game.Get<GameStartManager>().isUIOpen) return TapIfShown("ItemClose");
    for (const std::string& name : game.Buttons()) {
        const bool closes = name.ends_with("Close") || name.ends_with("Cancel") || name == "Back";
        // The hint panel is passed over, and the first other button that closes something is
        // tapped.
        if (closes && !name.starts_with("HintPanel")) return TapIfShown(name);
    }
    return false;
}

bool CastleBot::Activate(ClickableInCastle* building) {
    if (!building) return false;
    // Read before the touch, so that a change during it still ends the wait below.
    const int roomID = building->roomID, before = board().StateOfRoom(roomID);
    // A building that is already activated is not touched again, only waited for. True therefore
    // means that it was set going, not that the room has changed within the 2.5 seconds.
    if (!building->isActivated && !Touch(building->object(), building->tile, 1)) return false;
    game.WaitUntil([&] { return board().StateOfRoom(roomID) != before; }, 2.5);
    return true;
}

bool CastleBot::ActivateCrystal() { return Activate(board().FindActiveCrystal()); }
bool CastleBot::OpenDoor() { return Activate(board().FindActiveDoor()); }

bool CastleBot::OrderWork() {
    if (!board().AvailableCreatureWithEnergyExists()) return false;
    for (const ClickableInCastle* box : board().BuildingsOfKind(ClickableObjectType::furnitureGenerator)) {
        // A box that does not take the touch is passed over, and the next one is tried.
        if (box->IsAvailableForWork() && !box->takenByCreature && Touch(box->object(), box->tile, 2)) return true;
    }
    return false;
}

bool CastleBot::OrderRepair() {
    if (!board().AvailableCreatureWithEnergyExists()) return false;
    for (const MoveableInCastle* item : board().AllItems()) {
        if (item->IsAvailableForWork() && !item->takenByCreature) return Touch(item->object(), item->tile, 2);
    }
    return false;
}

bool CastleBot::StartLevel() {
    // Without a life no level starts: the bot stays away for half an hour and still returns true,
    // as time has moved on.
    if (game.save().lives <= 0) {
        constexpr double kSecondsForALife = 1800;
        game.Away(kSecondsForALife);
        game.Wait(2);
        return true;
    }
    return TapIfShown("Play") && TapIfShown("ConfirmPlay");
}

void EnterLevelAsAPlayer(Harness& game, int index) {
    if (game.engine().SceneName() == "Gameplay") throw DriveError("a level is running already");
    constexpr double kGlance = 0.2;
    CastleBot bot(game);
    // Each round adds 0.2 s to the count whatever it did, so about 300 rounds pass before the
    // error.
    for (double waited = 0; !game.CanTap("Play"); waited += kGlance) {
        if (waited > 60) throw DriveError("the castle does not offer its Play button: " + bot.Situation());
        if (!bot.GetToTheCastle() && !bot.CloseSomething()) game.Wait(kGlance);
    }
    // Refused before a tap: without a life, Play would leave the lives popup open over the castle.
    if (game.save().lives <= 0) throw DriveError("no life is left to play with");
    if (index == game.save().level) {
        game.Tap("Play");
    } else {
        // Another level's panel opens as the developer panel's level grid opens it.
        game.Get<ConfirmPanel>().Open(index, std::to_string(index));
    }
    // The panel needs time to open, so its button is awaited before the tap.
    if (!game.WaitUntil([&] { return game.CanTap("ConfirmPlay"); }, 2)) {
        throw DriveError("the pre-level panel did not open: " + bot.Situation());
    }
    game.Tap("ConfirmPlay");
    if (!game.WaitUntil([&] { return game.engine().SceneName() == "Gameplay"; })) {
        throw DriveError("the level did not start: " + bot.Situation());
    }
    game.Frame();
}

std::string CastleBot::Situation() const {
    const SaveData& save = game.save();
    return fmt::format("scene {}, tutorial step {}, level {}, {} keys, {} mana, {} gems; buttons: {}; texts: {}",
                       game.engine().SceneName(), save.tutorialStep, save.level, save.levelKeys, save.scoreCastle,
                       save.hardCurrency, fmt::join(game.Buttons(), ", "), fmt::join(game.Texts(), " | "));
}

}  // namespace brisk
