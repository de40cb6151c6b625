/*
 * Fills one tab of the quests popup with a card for each active quest and carries out what the
 * cards' buttons ask for. Opening the tab destroys the old cards and builds new ones from the
 * quest list, which is made afresh from the save record and the tables each time it is needed; a
 * card only holds copies taken when it was built. Collecting pays and saves first, then animates,
 * and a routine later removes the card and, in the campaign tab, puts the quest's next level in
 * its place. One flag decides between the daily and the campaign behaviour throughout.
 */
#include "meta/quests/QuestPanelManager.h"

#include "meta/GameStartManager.h"
#include "meta/rules/Collection.h"
#include "meta/rules/Gates.h"
#include "meta/rules/QuestList.h"
#include "meta/timers/TimerKeys.h"
#include "meta/views/Cheer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/GameData.h"
#include "state/UISoundManager.h"

namespace brisk {

// The cap on timesDone reads timesToDo, so timesToDo has to stay declared before it in the class.
// A count of 7 against a target of 5 is kept as 5 and shows "5 / 5".
QuestInstPanel::QuestInstPanel(QuestCardView cardView, const DataQuest& quest, int count)
    : view(std::move(cardView)),
      questTag(quest.tag),
      timesToDo(quest.timesToDo),
      timesDone(std::min(count, timesToDo)),
      rewardSC(quest.rewardSC),
      rewardHC(quest.rewardHC) {
    UpdateProgressBar();
    FillItemRewardsInfo();
}

void QuestInstPanel::UpdateProgressBar() {
    view.progress.Set(timesDone, timesToDo);
    view.progress.label->SetText(std::to_string(timesDone) + " / " + std::to_string(timesToDo));
}

// Coins win when a quest has both rewards, the same choice that PayReward makes, so the card shows
// what will be paid.
void QuestInstPanel::FillItemRewardsInfo() {
    view.rewardImage->SetPicture(GetRewardSprite(rewardSC > 0 ? RewardKind::coins : RewardKind::gems));
    view.rewardText->SetNumber(rewardSC > 0 ? rewardSC : rewardHC);
}

QuestPanelManager::QuestPanelManager(QuestTabView view, bool isDailyQuestPanel)
    : isDailyQuestPanel(isDailyQuestPanel), view(std::move(view)) {}

QuestList QuestPanelManager::Quests() const {
    return isDailyQuestPanel ? QuestList::Daily(record(), tables().dailyQuests)
                             : QuestList::Campaign(record(), tables().campaignQuests);
}

void QuestPanelManager::OnFrame() {
    // Stepping ends itself here once the tab is hidden, and OpenTabPanel turns it on again. The
    // campaign tab has no countdown, so it stops at its first frame.
    if (!isDailyQuestPanel || !view.root->IsActive()) return SetStepping(false);
    const std::string timeLeft = services().preferences.GetString(timers::dailyQuests.textKey);
    view.timerText->SetText(engine().localization().Compose({Tr("Refreshes in"), ":", " ", timeLeft}));
}

void QuestPanelManager::OpenTabPanel() {
    RemoveItemInstances();
    PlaceItemInstances();
    SetStepping(true);
}

void QuestPanelManager::RemoveItemInstances() {
    view.list->Content().DestroyChildren();
    itemInstances.clear();
}

void QuestPanelManager::PlaceItemInstances() {
    const QuestList quests = Quests();
    for (int slot = 0; slot < quests.Size(); ++slot) {
        if (quests.IsActive(slot)) AddQuest(slot).view.animator->Play("Quest_panel_idle");
    }
    // Sorting needs all cards in place, since it only moves those that can be collected ahead of
    // the others.
    if (!isDailyQuestPanel) SortCampaignQuests();
    view.list->ScrollTo(0);
    view.noQuestsImage->SetActive(itemInstances.empty());
}

QuestInstPanel& QuestPanelManager::AddQuest(int slot) {
    const QuestList quests = Quests();
    const DataQuest& quest = quests.Row(slot);
    // The daily quest for finishing all the others has no place to go to, so it gets no Go button.
    const bool hasGo = isDailyQuestPanel ? quest.tag != QuestTag(QuestType::AllDoneDaily) : quest.goButton;
    // A finished quest offers Collect even if it also has a Go button.
    const auto action = quests.IsDone(slot) ? QuestAction::collect : hasGo ? QuestAction::go : QuestAction::none;

    const QuestCardView parts = BuildQuestCard(view.list->Content(), quest.tag, action);
    auto& card = parts.root->Add<QuestInstPanel>(parts, quest, quests.Count(slot));
    parts.icon->SetPicture(QuestPicture(quest));
    parts.description->SetText(Tr(quest.description));
    parts.buttonGo.button->OnClick(this, &QuestPanelManager::GoQuest, quest.tag);
    parts.buttonCollect.button->OnClick(this, &QuestPanelManager::CompleteQuest, Ref<QuestInstPanel>(card));
    // These references turn empty when their card is destroyed, which is how RetireCard finds the
    // entries to drop.
    itemInstances.emplace_back(card);
    return card;
}

std::string QuestPanelManager::QuestPicture(const DataQuest& quest) const {
    // A quest named after a type counts its levels, so its card can show the very thing to make.
    for (const Collectible& level : CollectionOfType(tables(), quest.tag)) {
        // A quest to reach level 3 of a type shows the picture of that type's level 3. Without
        // such a level the icon named after the tag is used.
        if (level.level == quest.timesToDo) return level.Picture();
    }
    return "icons/quest_" + quest.tag;
}

void QuestPanelManager::SortCampaignQuests() {
    // Each card goes to the very front in turn, so the last one ends on top: with slots 1 and 4
    // ready, the screen shows 4, 1, then the rest. The vector itself keeps its order.
    for (const auto& card : itemInstances) {
        if (card->CanCollect()) card->object().MakeFirstSibling();
    }
}

Button* QuestPanelManager::TutorialQuestCollectButton() {
    for (std::size_t index = itemInstances.size(); index-- > 1;) {
        const QuestInstPanel& card = *itemInstances[index];
        if (!card.CanCollect() || card.questTag != QuestTag(QuestType::Level)) continue;
        view.list->Reveal(card.object());
        return card.view.buttonCollect.button;
    }
    return nullptr;
}

void QuestPanelManager::GoQuest(std::string tag) {
    PlayButtonSound();
    const auto type = QuestTypeOf(tag);
    if (!type) return;
    // Up to tutorial step 10 the player is held in the popup and only sees the locked notice; from
    // step 11 the button leads away.
    if (CanLeaveQuests(record().tutorialStep)) {
        controller().GoQuest(*type);
    } else {
        controller().ShowFloatingTerm("LOCKED");
    }
}

void QuestPanelManager::CompleteQuest(Ref<QuestInstPanel> card) {
    // The Collect button is hidden further down, which makes this check fail, so a second press
    // while the card is still on screen pays nothing.
    if (!card->CanCollect()) return;
    PlayButtonSound();
    if (auto* sounds = Find<UISoundManager>()) sounds->QuestCollect();

    // The reward and the new level go into one write at once; all that follows is for the eye.
    PayReward(*card);
    Quests().Collect(card->questTag);
    gameData().SaveData();

    card->view.buttonCollect.root->Hide();
    card->view.imageCheckMark->Show();
    card->view.animator->SetFlag("isComplete", true);
    Cheer(*view.root, card->view.imageCheckMark->Position());
    StartRoutine(RetireCard(card));
}

// Changes the record only in memory; CompleteQuest saves it after marking the quest as collected.
// A card pays one currency at most.
void QuestPanelManager::PayReward(const QuestInstPanel& card) {
    if (card.rewardSC > 0) {
        record().coins += card.rewardSC;
        controller().ShowCoinsAnimation(card.view.buttonCollect.root->Position(), card.rewardSC, true);
    } else if (card.rewardHC > 0) {
        record().hardCurrency += card.rewardHC;
        controller().ShowGemsAnimation(card.view.rewardImage->object().Position(), card.rewardHC, true);
    }
}

Routine QuestPanelManager::RetireCard(Ref<QuestInstPanel> card) {
    // Leaves the card on screen for a moment so that its completion animation can be seen.
    co_await Seconds(1.2);
    // A list that was rebuilt meanwhile has taken the card with it, and shows the next level already.
    if (card) {
        const QuestList quests = Quests();
        const auto slot = quests.SlotOf(card->questTag);
        // After the collect, the same tag may stand for an active next level. Its card is added
        // before the old one is dropped, so the emptiness check below already counts it.
        if (!isDailyQuestPanel && slot && quests.IsActive(*slot)) AddQuest(*slot).object().MakeFirstSibling();
        card->object().Destroy();
        std::erase_if(itemInstances, [](const Ref<QuestInstPanel>& held) { return !held; });
    }
    // With two cards collected in quick succession, the first routine still finds the other card
    // and stops here; the second one shows the empty picture and, for daily quests, the prompt.
    if (!itemInstances.empty()) co_return;
    view.noQuestsImage->Show();
    if (isDailyQuestPanel) controller().ShowNotificationPrompt();
}

}  // namespace brisk
