#include <filesystem>
#include <fstream>

#include "gallery/Tour.h"

namespace brisk {
namespace {

void FirstRun(Tour& tour) {
    tour.Await("OKButton");
    tour.Show("first-run");
    tour.Use({"TermsButton"});
    tour.Show("terms");
    tour.Use({"TermsTextOK", "PrivacyButton"});
    tour.Show("privacy");

    tour.Kill();
    std::ofstream(tour.DataDirectory() + "/playerData.dat") << "junk";
    tour.Launch();
    tour.Await("DamagedSaveOK");
    tour.TakeErrors();  // the junk is rightly logged
    tour.Show("damaged-save");
}

void Return(Tour& tour) {
    tour.BeSeasoned(12);
    tour.WaitUntil([&] { return tour.FindTouchable("Loading") != nullptr; }, 1);
    tour.Show("loading");
    tour.WaitUntil([&] { return tour.engine().SceneName() == "MainMenu"; });
    tour.Wait(0.5);
    tour.Show("clouds");
}

/// A folder where the save is first written keeps the very first write from the disk.
void Unsaved(Tour& tour) {
    tour.Kill();
    std::filesystem::remove(tour.DataDirectory() + "/playerData.dat");
    std::filesystem::create_directory(tour.DataDirectory() + "/playerData.dat.new");
    tour.Launch();
    tour.Await("SavingFailsOK");
    tour.TakeErrors();  // the refused write is rightly logged
    tour.Show("saving-fails");
    std::filesystem::remove(tour.DataDirectory() + "/playerData.dat.new");
}

constexpr Visit kVisits[] = {{"start", FirstRun}, {"return", Return}, {"unsaved", Unsaved}};

}  // namespace

std::span<const Visit> StartVisits() { return kVisits; }

}  // namespace brisk
