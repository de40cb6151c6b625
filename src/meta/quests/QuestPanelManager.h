#pragma once

#include <string>
#include <vector>

#include "meta/EconomyManager.h"
#include "meta/views/QuestViews.h"

namespace brisk {

class QuestList;
struct DataQuest;

/// One quest's card.
class QuestInstPanel final : public Component {
public:
    QuestInstPanel(QuestCardView view, const DataQuest& quest, int count);

    bool CanCollect() const { return view.buttonCollect.root->IsActiveSelf(); }

    const QuestCardView view;
    const std::string questTag;
    const int timesToDo;
    const int timesDone;  ///< as shown: never past the target
    const int rewardSC, rewardHC;

private:
    void UpdateProgressBar();
    void FillItemRewardsInfo();
};

/// One tab of the quests popup: its cards, and what their buttons do. It stays switched on while its tab is hidden, so
/// that closing the popup never cuts a collect short.
class QuestPanelManager final : public EconomyManager {
public:
    QuestPanelManager(QuestTabView view, bool isDailyQuestPanel);

    /// Builds the cards anew.
    void OpenTabPanel();
    bool IsShown() const { return view.root->IsActive(); }
    /// The level quest's Collect button, scrolled into sight, if it shows. It is destroyed with its card.
    Button* TutorialQuestCollectButton();

    const bool isDailyQuestPanel;
    std::vector<Ref<QuestInstPanel>> itemInstances;  ///< in the order of the slots, not of the screen

private:
    void OnFrame() override;
    QuestList Quests() const;
    void RemoveItemInstances();
    void PlaceItemInstances();
    QuestInstPanel& AddQuest(int slot);
    std::string QuestPicture(const DataQuest& quest) const;
    void SortCampaignQuests();
    void GoQuest(std::string tag);
    void CompleteQuest(Ref<QuestInstPanel> card);
    void PayReward(const QuestInstPanel& card);
    Routine RetireCard(Ref<QuestInstPanel> card);

    QuestTabView view;
};

}  // namespace brisk
