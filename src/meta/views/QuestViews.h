#pragma once

#include <string>

#include "platform/kit/Kit.h"

namespace brisk {

struct QuestTabView {
    Ref<Object> root;
    Ref<ScrollList> list;
    Ref<Text> timerText;
    Ref<Object> noQuestsImage;
    Ref<Object> badge;
};

struct QuestsView {
    enum Tab { dailyTab, campaignTab };

    kit::Popup popup;
    kit::Tabs tabs;
    QuestTabView daily, campaign;
};

/// The button that a card shows.
enum class QuestAction { none, go, collect };

/// Its animator slides a new card in, rests in "Quest_panel_idle" and sends the card off with the flag "isComplete".
struct QuestCardView {
    Ref<Object> root;
    Ref<Animator> animator;
    Ref<Image> icon;
    Ref<Text> description;
    kit::Bar progress;
    Ref<Image> rewardImage;
    Ref<Text> rewardText;
    kit::TextButton buttonGo, buttonCollect;
    Ref<Object> imageCheckMark;
};

QuestsView BuildQuestsView(Object& parent);
/// The buttons are named "QuestGo_<tag>" and "QuestCollect_<tag>".
QuestCardView BuildQuestCard(Object& parent, const std::string& tag, QuestAction action);

}  // namespace brisk
