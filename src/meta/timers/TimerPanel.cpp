#include "meta/timers/TimerPanel.h"

#include "meta/views/Pieces.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

namespace brisk {

void TimerPanel::OnFirstRun() {
    row.buttonClaim->OnClick(this, &TimerPanel::ButtonClaim);
    row.buttonReset->OnClick(display->timedRewards.Get(), &TimedRewards::Reset);
}

void TimerPanel::OnFrame() {
    row.textInfo->SetText(display->textInfo);
    row.buttonClaim->interactable = display->timedRewards->canClaim && !display->timedRewards->rewards.empty();
}

void TimerPanel::ButtonClaim() {
    TimedRewards& timer = *display->timedRewards;
    log().Info("Button to collect clicked for " + std::to_string(timer.instanceId));
    const int index = timer.isRewardRandom ? random().Range(0, static_cast<int>(timer.rewards.size())) : 0;
    log().Info("Reward claimed for " + std::to_string(timer.instanceId));
    timer.ClaimReward(index, true);

    const Reward& reward = timer.rewards[index];
    const std::string amount = reward.reward >= 1 ? std::to_string(reward.reward) + " " : "";
    row.textReward->SetText(engine().localization().Compose({Tr("You got"), " ", amount, Tr(reward.unit), "!"}));
    row.imageRewardMessage->SetPicture(reward.sprite);
    ShowOnTop(row.panelReward);
}

}  // namespace brisk
