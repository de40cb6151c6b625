/*
 * Moves daily and campaign quests forward and shows them on two tabs of one popup. Progress lives
 * in the saved record; Daily and Campaign wrap it in a QuestList whenever a method needs one. A
 * step changes the record, updates the badges if Step asks for it, and is then saved. Opening a
 * tab clears its news, which also decides whether the badge in the main menu stays lit.
 */
#include "meta/quests/QuestManager.h"

#include "meta/quests/QuestPanelManager.h"
#include "meta/rules/Gates.h"
#include "meta/rules/QuestList.h"
#include "state/GameData.h"

namespace brisk {

// The panel and the badges are read from the parameter before it is moved into the member. Members
// are initialised in the order of their declaration, so view has to be declared after them.
QuestManager::QuestManager(QuestsView view, Object& mainMenuBadge)
    : questsPanel(view.popup.root),
      mainMenuBadge(mainMenuBadge),
      dailyBadge(view.daily.badge),
      campaignBadge(view.campaign.badge),
      view(std::move(view)) {}

void QuestManager::OnCreate() {
    dailyPanel = object().Add<QuestPanelManager>(view.daily, true);
    campaignPanel = object().Add<QuestPanelManager>(view.campaign, false);
    view.popup.close->OnClick(this, &QuestManager::ButtonCross);
    for (auto tab : {QuestsView::dailyTab, QuestsView::campaignTab}) {
        view.tabs.buttons[tab].button->OnClick(this, &QuestManager::ButtonTab, tab);
    }
}

// The list works on the record itself: a change made through a temporary one is seen by the next.
QuestList QuestManager::Daily() const { return QuestList::Daily(record(), tables().dailyQuests); }
QuestList QuestManager::Campaign() const { return QuestList::Campaign(record(), tables().campaignQuests); }

void QuestManager::FirstStart() {
    const int dailyCount = Daily().Fill();
    const int campaignCount = Campaign().Fill();
    gameData().SaveDailyQuests(dailyCount);
    gameData().SaveCampaignQuests(campaignCount);
}

void QuestManager::IncrementDailyQuest(QuestType type) {
    QuestList quests = Daily();
    const auto slot = quests.SlotOf(QuestTag(type));
    // A type that is not among today's quests, or whose quest is no longer active, is ignored
    // without a save.
    if (!slot || !quests.IsActive(*slot)) return;
    if (quests.Step(*slot)) UpdateQuestsBadges();
    gameData().SaveDailyQuests();
    CheckAllDailyQuestDone();
}

// Steps the quest for finishing the others once it is the slot that LastOpenSlot returns.
// IncrementDailyQuest then calls this method again, and the chain ends when that quest is no
// longer open.
void QuestManager::CheckAllDailyQuestDone() {
    const QuestList quests = Daily();
    const auto lastOpen = quests.LastOpenSlot();
    // Two empty optionals compare equal, so without the first test a list with nothing open and no
    // such quest would count as a match.
    if (lastOpen && lastOpen == quests.SlotOf(QuestTag(QuestType::AllDoneDaily))) {
        IncrementDailyQuest(QuestType::AllDoneDaily);
    }
}

void QuestManager::IncrementCampaignQuest(QuestType type) { IncrementCampaignQuest(QuestTag(type)); }

void QuestManager::IncrementCampaignQuestTimes(std::string_view tag, int times) {
    QuestList quests = Campaign();
    const auto slot = quests.SlotOf(tag);
    if (!slot) return;
    for (int step = 0; step < times; ++step) {
        if (quests.Step(*slot)) UpdateQuestsBadges();
    }
    // One save covers all the steps, which keeps a large count from writing the record again and
    // again.
    gameData().SaveCampaignQuests();
}

void QuestManager::RefreshDailyQuests() {
    Daily().Restart();
    // A player who is looking at the daily tab sees the new quests at once; otherwise they are
    // marked as news and light the badges.
    if (view.daily.root->IsActive()) {
        OpenDailyTab();
    } else {
        Daily().MarkAllAsNews();
        UpdateQuestsBadges();
    }
    // Saved last, so that the news marks are stored along with the new quests.
    gameData().SaveDailyQuests();
}

void QuestManager::UpdateQuestsBadges() {
    const bool hasDailyNews = Daily().HasNews(), hasCampaignNews = Campaign().HasNews();
    dailyBadge->SetActive(hasDailyNews);
    campaignBadge->SetActive(hasCampaignNews);
    mainMenuBadge->SetActive(hasDailyNews || hasCampaignNews);
}

bool QuestManager::HasCampaignReward() const {
    const QuestList quests = Campaign();
    for (int slot = 0; slot < quests.Size(); ++slot) {
        // Looks for a quest that is finished but still active.
        if (quests.IsActive(slot) && quests.IsDone(slot)) return true;
    }
    return false;
}

void QuestManager::OpenTab(QuestsView::Tab tab) {
    const bool isDaily = tab == QuestsView::dailyTab;
    OpenPopup(*questsPanel);
    view.tabs.Select(tab);
    view.daily.root->SetActive(isDaily);
    view.campaign.root->SetActive(!isDaily);
    (isDaily ? dailyPanel : campaignPanel)->OpenTabPanel();
    (isDaily ? Daily() : Campaign()).ClearNews();
    // Must follow ClearNews, or the badge of the tab just opened would stay lit.
    UpdateQuestsBadges();
}

void QuestManager::ButtonTab(QuestsView::Tab tab) {
    PlayButtonSound();
    OpenTab(tab);
}

void QuestManager::ButtonCross() {
    PlayButtonSound();
    ButtonCloseQuestsPanel();
}

void QuestManager::ButtonCloseQuestsPanel() {
    // The tutorial can hold the player here: the cross still makes its sound, but the popup stays
    // open.
    if (CanLeaveQuests(record().tutorialStep)) ClosePopup(*questsPanel);
}

}  // namespace brisk
