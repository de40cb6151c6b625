/*
 * Shows one timer in a row, with its text, a claim button, a reset button and its rewards. Each
 * frame copies the timer's state into the row. A claim settles on a reward index, by the only
 * choice, a random draw or the player's click, then restarts the period and shows what was won.
 */
#include "meta/timers/TimerPanel.h"

#include "meta/views/Pieces.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

namespace brisk {

std::string ShownTimerText(const Engine& engine, const TimerKey& key, const std::string& text) {
    // Only the ready word is a term to translate: the money tree's "CLAIM" is looked up, while a
    // countdown passes through unchanged.
    return text == key.readyWord ? engine.Tr(text) : text;
}

void TimerPanel::OnFirstRun() {
    timedRewards = display->timedRewards;
    InitializeAvailableRewardsUI();
    row.buttonClaim->OnClick(this, &TimerPanel::ButtonClaim);
    row.buttonReset->OnClick(timedRewards.Get(), &TimedRewards::Reset);
}

void TimerPanel::OnFrame() {
    const int id = timedRewards->instanceId;
    row.textInfo->SetText(ShownTimerText(engine(), timedRewards->key, display->textInfo));
    row.buttonClaim->interactable =
        timedRewards->canClaim && (id == timers::moneyTree.id || id == timers::dailyCoins.id);
}

void TimerPanel::InitializeAvailableRewardsUI() {
    for (int index = 0; index < std::ssize(timedRewards->rewards); ++index) {
        // Each entry carries its own index, which OnClickReward later uses to pick the reward.
        AddTimedRewardUI(row, index, timedRewards->GetReward(index)).OnClick(this, &TimerPanel::OnClickReward, index);
    }
}

void TimerPanel::ButtonClaim() {
    log().Info("Button to collect clicked for " + std::to_string(timedRewards->instanceId));
    const int choices = static_cast<int>(timedRewards->rewards.size());
    // One reward is taken directly as index 0, and several are drawn from if the timer is random.
    // Otherwise the player chooses in the panel.
    if (choices == 1) {
        ClaimReward(0);
    } else if (choices > 1 && timedRewards->isRewardRandom) {
        ClaimReward(random().Range(0, choices));
    } else {
        ShowOnTop(row.panelAvailableRewards);
    }
}

void TimerPanel::OnClickReward(int index) {
    row.panelAvailableRewards.root->Hide();
    ClaimReward(index);
}

void TimerPanel::ClaimReward(int index) {
    if (timedRewards->instanceId != timers::moneyTree.id) return;
    log().Info("Reward claimed for " + std::to_string(timedRewards->instanceId));
    // Starts a whole new period and runs the timer's onClaimPrize; what follows is only the
    // message.
    timedRewards->ClaimReward(index, true);

    const Reward& reward = timedRewards->GetReward(index);
    // The amount and its space are pieces of their own, so that the space stays between the words in either direction.
    const std::string amount = reward.reward >= 1 ? std::to_string(reward.reward) : "";
    // A reward of 50 reads "You got 50", a space and the unit. A reward of 0 leaves out both
    // number and gap, so no double space appears.
    const std::string_view gap = amount.empty() ? "" : " ";
    row.textReward->SetText(engine().localization().Compose({Tr("You got"), " ", amount, gap, Tr(reward.unit), "!"}));
    row.imageRewardMessage->SetPicture(reward.sprite);
    ShowOnTop(row.panelReward);
}

}  // namespace brisk
