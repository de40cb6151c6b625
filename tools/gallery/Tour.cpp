/*
 * Carries out the steps that visits are made of: tapping, waiting, scrolling, preparing a save
 * record and provoking a failed save. Pay builds a fresh Tour for one visit and runs it; the visit
 * then drives the game and passes its sights to the onlooker. Steps that cannot reach their button
 * or list throw DriveError, which ends the visit.
 */
#include "gallery/Tour.h"

#include <fmt/format.h>

#include <filesystem>

#include "state/GameData.h"
#include "state/SaveData.h"
#include "story/rules/TutorialSteps.h"

namespace brisk {

void Tour::Use(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
        WaitUntil([&] { return FindTouchable(button) != nullptr; });
        Tap(button);
        Rest();
    }
}

void Tour::Await(std::string_view button) {
    constexpr double kPatienceSeconds = 120;
    if (!WaitUntil([&] { return CanTap(button); }, kPatienceSeconds)) {
        throw DriveError(fmt::format("\"{}\" never came; within reach are: {}", button, fmt::join(Buttons(), ", ")));
    }
    Rest();
}

void Tour::Scroll(std::string_view name, int screens) {
    const Object* list = FindTouchable(name);
    if (!list) throw DriveError(fmt::format("the list \"{}\" is not shown", name));
    // The finger travels between 45% below and 45% above the middle: on a list 1000 high it
    // presses at -450, moves through -405 and 0 to 450, and so drags by 900.
    const Vec2 half{0, list->Size().y * 0.45f};
    for (int screen = 0; screen < screens; ++screen) {
        Press(list->Position() - half);
        for (float share : {-0.9f, 0.0f, 1.0f}) MoveTo(list->Position() + half * share);
        Wait(0.4);  // at rest, so that the list does not glide on
        Release();
    }
    Rest();
}

std::vector<std::string> Tour::TakeErrors() {
    // The exchange yields the old count while storing the new one: with 3 taken and 5 logged, the
    // last two are returned and the next call starts after them.
    return {Errors().begin() + std::exchange(errorsTaken, std::ssize(Errors())), Errors().end()};
}

// Overwrites these fields whatever they held, so a visit that wants other values sets them
// afterwards. Level 1 maps to firstCampaignLevel itself.
void Tour::BeSeasoned(int shownLevel) {
    SaveData& record = save();
    record.tutorialStep = step::finished;
    record.level = SaveData::firstCampaignLevel - 1 + shownLevel;
    record.coins = 12450;
    record.hardCurrency = 860;
    record.rateConcent = SaveData::consentGiven;
    record.dialogs.assign(record.dialogs.size(), true);
    for (int room : {45, 1, 2, 4, 5, 6}) record.roomStates[room] = 1;
    record.roomStates[7] = -1;
    record.levelKeys = 2;
}

void Tour::Arrive(int shownLevel) {
    BeSeasoned(shownLevel);
    EnterCastle();
    // The second round catches a panel that opens only after the first has looked or closed
    // another.
    for (int round = 0; round < 2; ++round) {
        Wait(2);
        for (const char* cross : {"EventPanelClose", "OfferPopupClose"}) {
            if (CanTap(cross)) Use({cross});
        }
    }
}

std::vector<Visit> AllVisits() {
    std::vector<Visit> all;
    for (const auto visits : {StartVisits(), CastleVisits(), StoryVisits(), LevelVisits()}) {
        all.insert(all.end(), visits.begin(), visits.end());
    }
    return all;
}

void Pay(const Visit& visit, HarnessOptions options, Tour::Onlooker onlooker) {
    options.settings = visit.settings;
    Tour tour(std::move(options), std::move(onlooker));
    visit.play(tour);
}

void Tour::ShowSavingNotices(double settleSeconds) {
    const std::string inTheWay = DataDirectory() + "/playerData.dat.new";
    // A directory holding this name keeps a file from being written there. It must be gone before
    // the second save, which is to succeed.
    std::filesystem::create_directory(inTheWay);
    save().coins += 10;  // something that the disk does not have yet
    Get<GameData>().SaveData();
    Await("SavingFailsOK");
    TakeErrors();  // the refused write is rightly logged
    Show("fails");
    Use({"SavingFailsOK"});
    std::filesystem::remove(inTheWay);
    Wait(1);
    save().coins += 10;
    Get<GameData>().SaveData();
    Wait(settleSeconds);
    Show("works");
}

}  // namespace brisk
