/*
 * Lays out the quests popup with its two tabs, and the cards for their lists. BuildQuestsView
 * makes the frame and both pages, which start hidden; BuildQuestCard makes one card for a given
 * action, with icon, description and reward left blank for the caller. A card's animator finds the
 * parts it moves by object name, so the names set while building must match those in
 * CardAnimations.
 */
#include "meta/views/QuestViews.h"

#include "meta/views/Cheer.h"
#include "platform/engine/Engine.h"

namespace brisk {
namespace {

using namespace kit;

constexpr Vec2 cardSize{588, 146};

/// A card slides in from the side where reading begins, and out at the other.
const Animations& CardAnimations(bool fromRight) {
    // With side 1 the card enters from x = -588 and leaves towards 588 + 40 = 628; with -1 both
    // signs flip. Key times are fractions of the clip, so in the 1.2 s of "isComplete" the check
    // has grown by 0.36 s and the card starts to leave at 0.84 s.
    const auto make = [](float side) {
        return Animations()
            .State("appear", Clip(0.4f)
                                 .X("", {{0, -side * cardSize.x}, {1, 0, Ease::overshoot}})
                                 .Alpha("", {{0, 0}, {0.5f, 1}})
                                 .Then("Quest_panel_idle"))
            .State("Quest_panel_idle", Clip(2.4f).Turn("icon", Swing(-2.5f, 2.5f)).Loop())
            .Flag("isComplete", Clip(1.2f)
                                    .Scale("check", {{0, 0}, {0.3f, 1, Ease::overshoot}})
                                    .X("", {{0.7f, 0}, {1, side * (cardSize.x + 40), Ease::in}})
                                    .Alpha("", {{0.8f, 1}, {1, 0}}));
    };
    static const Animations leftToRight = make(1), rightToLeft = make(-1);
    return fromRight ? rightToLeft : leftToRight;
}

QuestTabView AddTab(Object& body, const std::string& name, const TextButton& tabButton, float footer) {
    QuestTabView tab;
    Object& root = AddBox(body, name, Fill(34, 166, 34, 44));
    tab.root = root;
    root.Add<Animator>(FadeIn());
    // `footer` is the height kept free below the well: 66 for the daily tab, whose timer takes the
    // lowest 56, and 0 for the campaign.
    Object& well = AddImage(root, "ui/inset", Fill(0, 0, 0, footer)).object();
    tab.list = AddList(well, name + "List", Fill(4, 6, 4, 6), cardSize, 1, {0, 8});

    Object& done = AddBox(well, "noQuests", {});
    AddRays(done, {{0, 80}, {420, 420}});
    AddImage(done, "icons/trophy", {{0, 80}, {200, 200}}).object().Add<Animator>(Hover());
    AddLabel(done, body.engine().Tr("quests_none_left"), {{0, -160}, {520, 130}}, Brown(30));
    done.Hide();
    tab.noQuestsImage = done;
    // The badge hangs on the tab's button and not in the page, so it can show while the page is
    // hidden.
    tab.badge = AddNewsBadge(*tabButton.root);
    root.Hide();
    return tab;
}

}  // namespace

QuestsView BuildQuestsView(Object& parent) {
    Engine& engine = parent.engine();
    QuestsView view;
    view.popup = AddPopup(parent, "QuestsPopup", engine.Tr("Quests"), {676, 960});
    Object& body = *view.popup.body;
    // The buttons are looked up by QuestsView::Tab, so their order here must follow that enum.
    view.tabs = AddTabs(
        body, {{0, -130}, {560, 84}, anchor::top},
        {{"QuestsDailyTab", engine.Tr("quests_tab_daily")}, {"QuestsCampaignTab", engine.Tr("quests_tab_campaign")}});
    view.daily = AddTab(body, "DailyQuests", view.tabs.buttons[QuestsView::dailyTab], 66);
    view.campaign = AddTab(body, "CampaignQuests", view.tabs.buttons[QuestsView::campaignTab], 0);
    // Only this tab has a timer; campaign.timerText stays empty.
    view.daily.timerText =
        AddCounter(*view.daily.root, "timer", "icons/clock", {{10, 28}, {440, 56}, anchor::bottom}).label;
    return view;
}

QuestCardView BuildQuestCard(Object& parent, const std::string& tag, QuestAction action) {
    const bool isDone = action == QuestAction::collect;
    Engine& engine = parent.engine();
    QuestCardView card;
    Object& root = AddBox(parent, "Quest_" + tag, {{}, cardSize});
    card.root = root;
    AddImage(root, isDone ? "ui/card_gold" : "ui/card", Fill());
    AddImage(root, "ui/stage_pale", AsRead(root, {{-225, 3}, {114, 116}}));
    card.icon = AddImage(root, "", AsRead(root, {{-225, 4}, {94, 98}}));
    card.icon->object().SetName("icon");
    card.description = AddLabel(root, "", AsRead(root, {{-18, 30}, {286, 66}}), Brown(22));
    card.progress = AddBar(root, "progress", AsRead(root, {{-18, -30}, {276, 38}}), isDone ? Hue::green : Hue::blue);

    // With a button the reward moves up to 40, so its lower edge, 40 - 22 = 18, clears the
    // button's upper edge, -22 + 35 = 13.
    const float rewardY = action == QuestAction::none ? 4 : 40;
    card.rewardImage = AddImage(root, "", AsRead(root, {{180, rewardY}, {44, 44}}));
    card.rewardText = AddLabel(root, "", AsRead(root, {{244, rewardY}, {76, 44}}), Brown(26, ReadingSide(root)));
    // Both buttons are built at this one place, and the action leaves at most one of them on.
    const Place buttonPlace = AsRead(root, {{205, -22}, {150, 70}});
    card.buttonGo = AddButton(root, "QuestGo_" + tag, engine.Tr("quests_go"), buttonPlace, Hue::blue);
    card.buttonGo.root->SetActive(action == QuestAction::go);
    card.buttonCollect = AddButton(root, "QuestCollect_" + tag, engine.Tr("quests_collect"), buttonPlace);
    card.buttonCollect.root->Add<Animator>(Pulse());
    card.buttonCollect.root->SetActive(isDone);
    card.imageCheckMark = AddImage(root, "icons/check", {buttonPlace.position, {76, 76}}).object();
    card.imageCheckMark->SetName("check");
    card.imageCheckMark->Hide();
    card.animator = root.Add<Animator>(CardAnimations(ReadingSide(root) == Align::right));
    return card;
}

}  // namespace brisk
