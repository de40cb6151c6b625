/*
 * Builds the castle's small popups out of a few shared pieces and returns handles to the parts
 * that change. Each Add function frames a popup, then places its picture, words and buttons at
 * fixed distances from the top or bottom of the body. The height given to the frame therefore
 * decides how much room is left between the two groups. Labels made with empty text, such as
 * prices and amounts, are for the caller to fill through the returned struct.
 */
#include "meta/views/CastlePopups.h"

#include "meta/views/Pieces.h"

namespace brisk {
namespace {

using kit::Hue;

constexpr Vec2 wideButton{300, 96}, halfButton{244, 96};
// Two half buttons centred 130 to either side reach from 8 to 252 each, which leaves a gap of 16
// between them.
constexpr float buttonsUp = 98, besideCentre = 130;

// The top edge stays at 92 whatever the height, so a taller picture grows downwards: 240 ends at
// 332, 340 at 432. The places of the words below have to be chosen to match.
Image& AddPicture(const kit::Popup& popup, std::string_view picture, float height = 240) {
    return kit::AddShowcase(*popup.body, picture, FromTop(0, 92 + height / 2, {innerWidth, height}));
}

Text& AddWords(const kit::Popup& popup, std::string_view term, float down) {
    return kit::AddLabel(*popup.body, Translated(*popup.body, term), FromTop(0, down, {innerWidth, 124}),
                         kit::Brown(28));
}

// The offset also chooses the size: a button in the middle stands alone and is wide, any other
// shares its row and is narrower. Its name is the root's name with the ending added, so renaming a
// popup renames its buttons.
kit::TextButton AddAction(const kit::Popup& popup, std::string_view nameEnding, std::string label, float x = 0,
                          Hue hue = Hue::green, std::string_view icon = {}) {
    return kit::AddButton(*popup.body, popup.root->Name() + std::string(nameEnding), std::move(label),
                          FromBottom(x, buttonsUp, x == 0 ? wideButton : halfButton), hue, icon);
}

// `Parts` lets a popup with more fields share this layout, as CrystalPopup does; it needs an
// `accept` button to be filled in here. The picture ends at 332 and the words take 346 to 470, so
// further parts go below that, with a greater height to make room.
template <class Parts = NoticePopup>
Parts AddNotice(Object& parent, const std::string& name, std::string_view titleTerm, std::string_view picture,
                std::string_view textTerm, std::string_view acceptTerm, float height = 640) {
    auto popup = Framed<Parts>(parent, name, titleTerm, height);
    AddPicture(popup, picture);
    AddWords(popup, textTerm, 408);
    popup.accept = AddAction(popup, "Accept", Translated(parent, acceptTerm)).button;
    return popup;
}

/// Where the gems stand while a video is offered beside them: the free choice comes first in the row, the way the
/// player reads.
float GemsSide(const Object& anyObject) { return besideCentre * kit::ReadingDirection(anyObject); }

// The two always get opposite sides: where reading runs from the left, the video stands at -130
// and the gems at 130. The gems button has no price yet.
GemsOrVideo AddGemsOrVideo(const kit::Popup& popup, std::string_view videoTerm) {
    const float gemsSide = GemsSide(*popup.body);
    return {AddAction(popup, "Gems", "", gemsSide, Hue::green, "icons/gem"),
            AddAction(popup, "Video", Translated(*popup.body, videoTerm), -gemsSide, Hue::orange, "icons/video")};
}

// Gives back the amount at the row's end, still to be written, and not the words that explain it.
Text& AddGemsRow(const kit::Popup& popup, std::string_view term, float down, std::string_view card = "ui/card") {
    Object& row = kit::AddImage(*popup.body, card, FromTop(0, down, {innerWidth, 78})).object();
    kit::AddLabel(row, Translated(row, term), kit::AsRead(row, {{-80, 3}, {296, 56}}),
                  kit::Brown(25, kit::ReadingSide(row)));
    return AddAmount(row, "icons/gem", kit::AsRead(row, {{160, 3}, {150, 50}}), kit::Brown(30));
}

}  // namespace

// Without a video the gems button moves to the middle, and a later call with true puts it back
// beside the video. It can be called whenever the video's readiness changes, since both places are
// worked out afresh.
void GemsOrVideo::OfferVideo(bool isReady) const {
    video.root->SetActive(isReady);
    gems.root->SetLocalPosition({isReady ? GemsSide(*gems.root) : 0, buttonsUp});
}

NoticePopup AddInternetPopup(Object& parent) {
    return AddNotice(parent, "InternetPopup", "No internet", "icons/no_connection", "internet_descr", "popup_ok");
}

NoticePopup AddRatePopup(Object& parent) {
    return AddNotice(parent, "RatePopup", "rate_header", "icons/star", "rate_descr", "rate_accept");
}

NoticePopup AddNotificationsPopup(Object& parent) {
    return AddNotice(parent, "NotificationsPopup", "notify_header", "icons/bell", "notify_descr", "notify_accept");
}

NoticePopup AddTermsPopup(Object& parent) {
    auto popup = Framed<NoticePopup>(parent, "TermsPopup", "start_terms_title", 500);
    // With no picture the words fill the body themselves. The 160 kept free at the bottom clears
    // the button, whose top edge is at 98 + 48 = 146.
    kit::AddLabel(*popup.body, Translated(parent, "start_terms_text"), kit::Fill(50, 90, 50, 160), kit::Brown(28));
    popup.accept = AddAction(popup, "Accept", Translated(parent, "popup_ok")).button;
    return popup;
}

CrystalPopup AddCrystalPopup(Object& parent) {
    // The 80 added to the usual height makes room between the words, which end at 470, and the
    // button for the bar at 488 to 536.
    auto popup = AddNotice<CrystalPopup>(parent, "CrystalPopup", "crystal_header", "icons/dark_crystal",
                                         "crystal_descr", "popup_ok", 720);
    popup.progress = kit::AddBar(*popup.body, "progress", FromTop(20, 512, {420, 48}), Hue::blue);
    kit::AddImage(*popup.progress.root, "icons/mana", kit::AsRead(parent, {{-6, 4}, Vec2(76), anchor::left}));
    return popup;
}

RewardPopup AddRewardPopup(Object& parent) {
    auto popup = Framed<RewardPopup>(parent, "Reward", "reward_header", 660, kit::Closing::byOwnButtons);
    popup.itemImage = AddPicture(popup, "", 320);
    // The picture's parent is the well it stands in. The amount and the animator are put on that,
    // so the clips move the prize while the amount stays still.
    Object& well = *popup.itemImage->object().Parent();
    // The clips below find the picture by this name, so the two must change together.
    popup.itemImage->object().SetName("prize");
    // The amount stands under the prize, clear of it, where a tall picture such as the heart would reach it.
    popup.itemImage->object().SetSize(Vec2(210));
    // Raised by 50, the prize reaches from 55 below the well's middle to 155 above it. The
    // amount's top edge is 74 below the middle.
    popup.itemImage->object().SetLocalPosition({0, 50});
    popup.itemQuantity = kit::AddLabel(well, "", FromBottom(0, 54, {420, 64}), kit::Outlined(60, Hue::blue));
    popup.itemName = kit::AddLabel(*popup.body, "", FromTop(0, 456, {innerWidth, 60}), kit::Brown(36));
    popup.collect = AddAction(popup, "Collect", Translated(parent, "Collect_lowcase")).button;

    // The prize stays at no size for the first 0.3 of the clip, which is 0.15 seconds, and then
    // springs up past its full size.
    const Clip appear = Clip(0.5f).Scale("prize", {{0, 0}, {0.3f, 0}, {1, 1, Ease::overshoot}});
    // Plays on the flag "isClose" and takes 0.25 seconds, so a popup hidden sooner cuts it short.
    const Clip leave = Clip(0.25f)
                           .Scale("prize", {{0, 1}, {1, 1.5f, Ease::out}})
                           .Y("prize", {{0, 0}, {1, 60, Ease::in}})
                           .Alpha("prize", {{0.3f, 1}, {1, 0}});
    popup.rewardAnimation = well.Add<Animator>(Animations().State("appear", appear).Flag("isClose", leave));
    return popup;
}

LivesPopup AddLivesPopup(Object& parent, int refillPrice) {
    auto popup = Framed<LivesPopup>(parent, "LivesPopup", "lives_header", 660);
    Object& heart = AddPicture(popup, "icons/heart").object();
    popup.number = kit::AddLabel(heart, "", {{0, 8}, {120, 110}}, kit::Outlined(84, Hue::red));
    kit::AddLabel(*popup.body, Translated(parent, "lives_next"), FromTop(0, 366, {innerWidth, 48}), kit::Brown(28));
    popup.timer = kit::AddCounter(*popup.body, "timer", "icons/clock", FromTop(10, 424, {230, 56})).label;

    popup.choice = AddGemsOrVideo(popup, "lives_video");
    // The price is written once, when the popup is built; a price that changes later has to be set
    // on this label again.
    popup.choice.gems.label->SetNumber(refillPrice);
    // The tag hangs on the gems button and so moves along with it when OfferVideo shifts that to
    // the middle.
    Object& tag = kit::AddImage(*popup.choice.gems.root, "ui/tag", {{0, 14}, {160, 40}, anchor::top}).object();
    kit::AddLabel(tag, Translated(parent, "lives_refill"), kit::Fill(14, 2, 14, 4), kit::Outlined(22, Hue::red));
    return popup;
}

WakeUpPopup AddWakeUpPopup(Object& parent) {
    auto popup = Framed<WakeUpPopup>(parent, "WakeUpPopup", "wake_header", 680);
    popup.creatureImage = AddPicture(popup, "", 290);
    kit::AddImage(*popup.body, "icons/sleep", FromTop(150, 160, Vec2(90)));
    AddWords(popup, "wake_descr", 454);
    popup.choice = AddGemsOrVideo(popup, "wake_video");
    return popup;
}

DropRatesPopup AddDropRatesPopup(Object& parent) {
    auto popup = Framed<DropRatesPopup>(parent, "DropRates", "drop_rates_header", 800);
    popup.ratesText = kit::AddLabel(*popup.body, "", FromTop(0, 164, {innerWidth, 140}), kit::Brown(28));
    // The drops get a box of their own inside the stage, because ShowPictures destroys all
    // children of the box each time.
    popup.stage = kit::AddBox(kit::AddStage(*popup.body, FromTop(0, 408, {innerWidth, 340})), "drops", {});
    popup.itemsListText = kit::AddLabel(*popup.body, "", FromBottom(0, 132, {innerWidth, 150}), kit::Brown(24));
    return popup;
}

// Replaces whatever was shown before; an empty list leaves the stage bare. With an odd count the
// upper row takes the extra picture: five become three above and two below.
void DropRatesPopup::ShowPictures(const std::vector<std::string>& pictures) const {
    constexpr float pitch = 154;
    stage->DestroyChildren();
    const int count = static_cast<int>(pictures.size()), inUpperRow = (count + 1) / 2;
    for (int index = 0; index < count; ++index) {
        const bool isUpper = index < inUpperRow;
        const int column = isUpper ? index : index - inUpperRow, columns = isUpper ? inUpperRow : count - inUpperRow;
        // The pictures follow the list below them, which reads from the right in some languages.
        const Vec2 place{static_cast<float>(2 * column + 1 - columns) * kit::ReadingDirection(*stage),
                         isUpper ? 1 : -1};
        kit::AddImage(*stage, pictures[index], {place * (pitch / 2), Vec2(pitch - 10)});
    }
}

RoyaleChestPopup AddRoyaleChestPopup(Object& parent) {
    auto popup = Framed<RoyaleChestPopup>(parent, "RoyaleChest", "royale_header", 710);
    popup.chestImage = AddPicture(popup, "", 270);
    AddWords(popup, "royale_descr", 434);
    popup.sell = AddAction(popup, "Sell", "", -besideCentre, Hue::orange, "icons/coin");
    popup.open = AddAction(popup, "Open", "", besideCentre, Hue::green, "icons/gem");
    // Each caption is tied to its button only by the offset, so swapping the buttons means
    // swapping these too. At 172 the captions end just above the buttons, 150 against 146.
    for (const auto& [x, term] : {std::pair{-besideCentre, "Sell_lowcase"}, {besideCentre, "royale_open"}}) {
        kit::AddLabel(*popup.body, Translated(parent, term), FromBottom(x, 172, {230, 44}), kit::Brown(28));
    }
    return popup;
}

TreeMoneyPopup AddTreeMoneyPopup(Object& parent) {
    auto popup = Framed<TreeMoneyPopup>(parent, "TreeMoney", "tree_header", 820);
    AddPicture(popup, "store/iap_tree", 290);
    // The rows are 84 apart and 78 tall. The total is not added up here: all three amounts are the
    // caller's to write, and they have to agree.
    popup.purchaseReward = AddGemsRow(popup, "tree_now", 438);
    popup.dailyReward = AddGemsRow(popup, "tree_daily", 522);
    popup.totalReward = AddGemsRow(popup, "tree_total", 606, "ui/card_gold");
    popup.buy = AddAction(popup, "Buy", "");
    return popup;
}

PayedRoomPopup AddPayedRoomPopup(Object& parent) {
    auto popup = Framed<PayedRoomPopup>(parent, "PayedRoom", "room_header", 830);
    popup.picture = AddPicture(popup, "", 340);
    // Placed lower than in a notice because the taller picture ends at 432; the words take 442 to
    // 566 and the worth follows from 577.
    popup.description = AddWords(popup, "Premium_room_descr", 504);
    popup.worthText = AddGemsRow(popup, "room_worth", 616, "ui/card_gold");
    popup.buy = AddAction(popup, "Buy", "");
    return popup;
}

}  // namespace brisk
