#pragma once

#include <string_view>

#include "castle/CastleHosts.h"
#include "meta/EconomyManager.h"
#include "meta/views/QuestViews.h"

namespace brisk {

class QuestList;
class QuestPanelManager;

/// Counts the daily and the campaign quests, and owns their popup and its badges.
class QuestManager final : public EconomyManager, public CastleQuests {
public:
    QuestManager(QuestsView view, Object& mainMenuBadge);

    void FirstStart() override;
    void IncrementDailyQuest(QuestType type) override;
    void IncrementCampaignQuest(QuestType type) override;
    void IncrementCampaignQuest(std::string_view tag) { IncrementCampaignQuestTimes(tag, 1); }
    void IncrementCampaignQuestTimes(std::string_view tag, int times);
    void RefreshDailyQuests();

    void OpenDailyTab() { OpenTab(QuestsView::dailyTab); }
    void OpenCampaignTab() { OpenTab(QuestsView::campaignTab); }
    /// Does nothing until the tutorial has had its quests collected.
    void ButtonCloseQuestsPanel();
    void UpdateQuestsBadges();
    /// Some campaign quest waits to be collected.
    bool HasCampaignReward() const;

    Ref<Object> questsPanel, mainMenuBadge, dailyBadge, campaignBadge;
    Ref<QuestPanelManager> dailyPanel, campaignPanel;

private:
    void OnCreate() override;
    void OnFirstRun() override { UpdateQuestsBadges(); }
    QuestList Daily() const;
    QuestList Campaign() const;
    void CheckAllDailyQuestDone();
    void OpenTab(QuestsView::Tab tab);
    void ButtonTab(QuestsView::Tab tab);
    void ButtonCross();

    QuestsView view;
};

}  // namespace brisk
