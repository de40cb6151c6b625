/*
 * Teaches the menus: waking a creature, collecting quest rewards, buying an egg, merging mages and
 * finding the help button. Waking, shop and merging are described as a PanelLesson, which Teach
 * plays frame by frame, pointing to the menu button while the panel is closed and to the button
 * inside it while open. The quest lessons run similar loops of their own. Progress is read from
 * the live game state, so a lesson also ends when its goal is reached in some other way.
 */
#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "meta/GameStartManager.h"
#include "meta/creatures/CreaturePanelManager.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestPanelManager.h"
#include "meta/shop/ShopInstPanel.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/ShopPanelManager.h"
#include "state/SaveData.h"
#include "story/CinematicManager.h"
#include "story/TutorialManager.h"
#include "story/rules/TutorialSteps.h"

// These lessons say their piece anew in every frame, so that no list that is rebuilt, tab that is changed or panel that
// comes in between leaves the player without guidance.

namespace brisk {

using Over = HintPanel::Over;

void TutorialManager::AskForButton(std::string_view term, Object* menuButton) {
    // Hints about ruins and cursed rooms are left to finish; any other hint gives way to the
    // lesson.
    if (hintType == HintType::ruins || hintType == HintType::cursed) return;
    EndHint();
    // The card is withheld if it would cover the item panel, but the arrow is set regardless.
    if (DontCoverInfoPanel()) tutorialHintPanel.Show(term);
    tutorialArrow->PointAt(menuButton);
}

// Takes the lesson by value, so its callbacks and any state inside them live as long as the
// routine. An isDone that is true from the start skips the guidance entirely.
Routine TutorialManager::Teach(PanelLesson lesson) {
    // A lesson lets the banner have its two seconds first, so that the player is not told two things at once.
    for (int tenths = 0; gameStartManager->IsBannerUp() && tenths < 25; ++tenths) co_await Seconds(0.1);
    bool wasOpen = false;
    while (!lesson.isDone()) {
        const bool isOpen = lesson.panel->IsActive();
        // Guidance is cleared just on the frame in which the panel opens or closes, so that the
        // arrow for the other situation does not linger.
        if (isOpen != std::exchange(wasOpen, isOpen)) ClearGuidance();
        if (isOpen) {
            Object* button = lesson.prepareButton();
            // While there is a button to press, the way back is hidden; with none, the player must
            // be able to leave.
            gameStartManager->hud.backButton->SetActive(!button);
            tutorialHintPanelBottom.Show(lesson.lessonTerm, Over::panels);
            PointLocalArrowAt(button, lesson.arrow);
        } else {
            AskForButton(lesson.wayTerm, lesson.menuButton);
        }
        co_await NextFrame();
    }
    ClearGuidance();
    if (lesson.panel->IsActive()) gameStartManager->BackButton();
}

Routine TutorialManager::TeachWaking() {
    // Hands back Teach's routine directly; the temporary lesson is passed by value, so nothing
    // here needs to outlive the call.
    return Teach({.menuButton = gameStartManager->hud.creaturesButton,
                  .panel = creaturePanelManager->creaturePanel.root,
                  .wayTerm = "hint_menu_003",
                  .lessonTerm = "hint_menu_004",
                  .prepareButton = [this] { return creaturePanelManager->FindWakeButton(); },
                  .isDone = [this] { return !IsFirstCreatureAsleep(); },
                  .arrow = arrowPose::wake});
}

Routine TutorialManager::QuestMenuTutorial() {
    co_await Seconds(1.5);
    while (!questManager->questsPanel->IsActiveSelf()) {
        AskForButton("hint_menu_007", gameStartManager->hud.questsButton);
        co_await NextFrame();
    }
    questManager->OpenCampaignTab();
    ClearGuidance();
    tutorialHintPanel.Show("hint_menu_007", Over::panels);
    co_await Seconds(0.2);

    const Ref<Button> collect = questManager->campaignPanel->TutorialQuestCollectButton();
    // Ends when the button ceases to exist, not when it is merely hidden.
    while (collect) {
        // Out of sight means switched on itself yet not active, as when its tab is hidden. The
        // arrow then goes to NextQuestButton, which leads back from the daily tab.
        const bool isInSight = collect->object().IsActive() || !collect->object().IsActiveSelf();
        PointLocalArrowAt(isInSight ? &collect->object() : NextQuestButton(), arrowPose::quest);
        co_await NextFrame();
    }
    CompleteStep(step::quests);
}

// On the daily tab the way leads to the campaign tab first. Otherwise the collectable card with
// the highest reward wins, the earlier one on a tie: of 5, 20 and 20 it is the second. Null if
// nothing can be collected.
Object* TutorialManager::NextQuestButton() const {
    if (questManager->dailyPanel->IsShown()) return questManager->questsPanel->FindChild("QuestsCampaignTab");
    const QuestInstPanel* richest = nullptr;
    for (const QuestInstPanel* card : questManager->campaignPanel->itemInstances) {
        if (card && card->CanCollect() && (!richest || card->rewardHC > richest->rewardHC)) richest = card;
    }
    return richest ? richest->view.buttonCollect.root.Get() : nullptr;
}

Object* TutorialManager::QuestsCloseButton() const { return questManager->questsPanel->FindChild("QuestsPopupClose"); }

// Passes straight through if the gems already suffice, and gives up without them when no campaign
// reward is left, so the player is not held here for good.
Routine TutorialManager::QuestMenuTutorialContinue() {
    co_await Seconds(0.1);
    // Gems spent in the first level may leave the player short, with no reward left to make up for it.
    while (record().hardCurrency < luckyEggPrice && questManager->HasCampaignReward()) {
        if (questManager->questsPanel->IsActiveSelf()) {
            if (tutorialArrow->HasTarget()) ClearGuidance();
            tutorialHintPanel.Show("hint_menu_008", Over::panels);
            PointLocalArrowAt(NextQuestButton(), arrowPose::quest);
        } else {
            AskForButton("hint_menu_008", gameStartManager->hud.questsButton);
        }
        co_await NextFrame();
    }
    CompleteStep(step::moreQuests);
}

// The card is a position in the shop's list; a position beyond its end, as in an empty list, gives
// null.
Object* TutorialManager::ShopBuyButton(std::size_t card) const {
    const auto& cards = shopManager->creatureShop->itemInstances;
    return card < cards.size() ? cards[card]->view.buyButton.root.Get() : nullptr;
}

Routine TutorialManager::ShopMenuTutorial() {
    co_await Seconds(0.1);
    PointLocalArrowAt(QuestsCloseButton(), arrowPose::close);
    while (questManager->questsPanel->IsActiveSelf()) co_await NextFrame();

    // What is bought lands by the camera, so the egg will join the two that the castle has.
    for (const MoveableInCastle* item : boardCastle->GetMoveabalesInUnlockedRooms()) {
        if (item->Tag() != itemTag::randomEgg) continue;
        cinematicManager->MoveAndZoomCamera(item->object().Position(), CinematicManager::keepSize);
        break;
    }

    // Teach calls this in each frame with the panel open, so cards that are rebuilt get locked
    // again. It returns the first card's button, which relies on the egg being first in the list.
    const auto offerOnlyTheEgg = [this] {
        for (const Ref<ShopInstPanel>& card : shopManager->creatureShop->itemInstances) {
            card->isItemUnlocked = card->itemInstanceTag == itemTag::randomEgg;
        }
        return ShopBuyButton(0);
    };
    // The gems are noted when this is created, after the quest panel has closed. From 100,
    // reaching 25 is a purchase of 75 and ends the lesson; earning up to 110 does not; starting
    // with 400 ends it at once.
    const auto isOver = [this, gems = record().hardCurrency] { return IsShopLessonOver(gems, record().hardCurrency); };
    // The values are matched by position, so they must keep the order of PanelLesson's fields.
    const PanelLesson lesson{gameStartManager->hud.itemShopButton,
                             shopManager->creaturesPanel,
                             "hint_menu_009",
                             "hint_menu_010",
                             offerOnlyTheEgg,
                             isOver,
                             arrowPose::shopCard};
    co_await Teach(lesson);
    CompleteStep(step::shop);
}

bool TutorialManager::HasThreeMages() const {
    const auto isMage = [](const auto& creature) { return creature->creatureTag == itemTag::firstMage; };
    return std::ranges::count_if(boardCastle->creatures, isMage) >= 3;
}

Routine TutorialManager::MergeTutorial() {
    co_await Seconds(0.1);
    while (!HasThreeMages()) co_await NextFrame();

    // Remembers that the panel has been open once, since before that a closed UI means the player
    // has not gone there yet. Leaving ends the lesson whether or not a merge was made.
    const auto hasLeftThePanel = [this, wasOpened = false]() mutable {
        wasOpened = wasOpened || creaturePanelManager->IsOpen();
        return wasOpened && !gameStartManager->isUIOpen;
    };
    const PanelLesson lesson{gameStartManager->hud.creaturesButton,
                             creaturePanelManager->creaturePanel.root,
                             "hint_menu_011",
                             "hint_menu_012",
                             [this] { return creaturePanelManager->FindMergeButton(); },
                             hasLeftThePanel,
                             arrowPose::merge};
    co_await Teach(lesson);
    CompleteStep(step::creatureMerge);
}

Routine TutorialManager::FinalizeMergeTutorial() {
    while (cinematicManager->AreStripesShown()) co_await NextFrame();
    EndHint();
    tutorialHintPanel.Show("hint_menu_013");
    // Completed before the long pause, so the step does not depend on the card being read to the
    // end.
    CompleteStep(step::praise);
    co_await Seconds(15.5);
}

Routine TutorialManager::HelpTutorial() {
    do {
        co_await NextFrame();
    } while (boardCastle->StateOfRoom(storyRoom::dragon) < RoomState::fogged);

    constexpr int seasonedLevel = 120;
    EndHint();
    // The hint is skipped only when both conditions fail: at level 130 it still appears while the
    // ruins are unreached, and not afterwards. The step is completed either way.
    if (boardCastle->StateOfRoom(storyRoom::ruins) < RoomState::fogged || record().level < seasonedLevel) {
        tutorialArrow->PointAt(gameStartManager->hud.helpButton, TutorialArrow::Side::left);
        tutorialHintPanel.Show("hint_menu_015");
    }
    CompleteStep(step::hintButton);
}

}  // namespace brisk
