#pragma once

#include <map>
#include <vector>

#include "drive/CastleBot.h"
#include "platform/services/Random.h"

namespace brisk {

/// How someone plays. As they stand, these are a keen player's.
struct Habits {
    /// Looks in twice a day, lets creatures find their own work, never goes to the shop, and takes any three.
    static Habits Casual();

    std::vector<int> visitingHours{8, 13, 20};
    int levelsAVisit = 4;       ///< won or lost
    double carelessLevels = 0;  ///< the share that is played by moves at random
    double minutesAVisit = 6;   ///< in the castle, at the most
    double secondsToThink = 2;  ///< after each piece of housework
    bool waitsForFive = true;   ///< unless a crystal or a crowded floor cannot wait
    bool runsErrands = true;    ///< gives creatures their orders, shops, and plays the coin level
    bool quitsAtNight = false;  ///< rather than leave the game in the background
};

/// A page of the bot's diary.
struct RoomOpening {
    struct Moment {
        int level = 0;   ///< levels won
        double day = 0;  ///< since the bot began
    };

    int roomID = 0;
    Moment door, crystal;
    int manaLeft = 0;
    int creatures = 0;
    double freeFloor = 0;  ///< the share of the open rooms' tiles
};

/// Lives with the game as a player does who never pays: a few visits a day, each with some levels and some housework.
class CampaignBot {
public:
    explicit CampaignBot(Harness& game, Habits habits = {});

    /// From wherever the game stands, through the tutorial too. They throw `DriveError` when the bot cannot go on.
    void PlayUntilOpen(int roomID);
    /// Until every room that keys can open is open.
    void PlayToTheEnd();

    /// The rooms that were opened after the tutorial, in their order.
    const std::vector<RoomOpening>& Diary() const { return diary; }

private:
    void PlayUntil(std::function<bool()> goal);
    void Visit();
    void GoAway();
    /// Until no chore is left or the time is up.
    void KeepHouse(double minutes);
    /// Until nothing covers the castle.
    void Settle();
    bool OpenRoom();
    bool DoAChore();
    bool Tidy();
    bool CashIn();
    bool KeepCreaturesBusy();
    void RunErrands();
    void BuyWhatCompletesAMerge();

    void WriteDiary();
    RoomOpening::Moment Now() const;
    double FreeFloor() const;
    bool IsCrowded() const;
    BoardCastle& board() const;

    Harness& game;
    CastleBot castle;
    Habits habits;
    Random chance;
    std::function<bool()> isDone;
    DateTime began;
    int lastShoppingDay = -1;
    std::vector<int> roomStates;  ///< as last seen
    std::map<int, RoomOpening::Moment> doorsOpened;
    std::vector<RoomOpening> diary;
};

}  // namespace brisk
