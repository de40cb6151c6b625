#include <fmt/format.h>

#include <set>

#include "drive/TutorialBot.h"
#include "gallery/Tour.h"
#include "state/SaveData.h"
#include "story/TutorialManager.h"
#include "story/rules/TutorialSteps.h"

namespace brisk {
namespace {

/// What the story has on the screen, or nothing. An arrow in a panel is named by its button.
std::string Guidance(const Tour& tour) {
    const auto* tutorial = tour.engine().Find<TutorialManager>();
    if (!tutorial || tour.engine().SceneName() != "MainMenu") return {};
    if (tour.CanTap("DialogButton")) return "dialog";
    for (const TutorialArrow* arrow : {tutorial->localArrow.Get(), tutorial->tutorialArrowConfirmPopup.Get()}) {
        if (const Object* button = arrow->ShownTarget()) return "panel-" + button->Name();
    }
    if (tutorial->tutorialHintPanel.root->IsActive()) return "hint";
    if (tutorial->tutorialHintPanelBottom.root->IsActive()) return "card";
    return {};
}

/// Shows each kind of guidance once for every step in which it appears.
void Tutorial(Tour& tour) {
    std::set<std::string> seen;
    TutorialBot bot(tour);
    tour.EnterCastle();
    for (int acts = 0; tour.save().tutorialStep < step::finished; ++acts) {
        if (acts > 5000) throw DriveError("the tutorial does not go on: " + bot.castle.Situation());
        const std::string kind = Guidance(tour);
        const std::string sight = fmt::format("{:02}-{}", tour.save().tutorialStep, kind);
        if (!kind.empty() && seen.insert(sight).second) {
            tour.Wait(0.6);
            tour.Show(sight);
        }
        bot.Act();
    }
}

void Help(Tour& tour) {
    tour.BeSeasoned(12);
    tour.EnterCastle();
    tour.Use({"Hint"});
    tour.Show("hint");
    tour.Use({"Help"});
    tour.Show("page");
}

constexpr Visit kVisits[] = {{"tutorial", Tutorial}, {"help", Help}};

}  // namespace

std::span<const Visit> StoryVisits() { return kVisits; }

}  // namespace brisk
