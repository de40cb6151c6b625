/*
 * Builds the shop page, the collection page and the cards for their lists. A card starts as a
 * secret, with a placeholder picture and text; Reveal turns it into a named good, using the
 * picture size and text height that BuildShopCard stored in it. BuildShopCard hides the optional
 * parts, and ShowPrice fills in the price without showing its button.
 */
#include "meta/views/ShopViews.h"

#include "meta/views/Cheer.h"
#include "platform/engine/Engine.h"

namespace brisk {
namespace {

using namespace kit;

constexpr Vec2 cardSize{300, 372};
constexpr float tabsHeight = 96;
constexpr Color secretInk = Color::Hex(0x4a2488);

// One set is built on the first call and shared by the cards. It moves the part named "picture",
// the name that BuildShopCard gives to the item's image.
const Animations& CardAnimations() {
    static const Animations animations =
        Animations()
            .State("appear", Clip(0.25f).Scale("", {{0, 0.85f}, {1, 1, Ease::overshoot}}))
            .State("touched", Clip(0.4f).Turn("picture", {{0, 0}, {0.25f, 7}, {0.6f, -5}, {1, 0}}))
            .State("bought", Clip(0.45f)
                                 .Scale("picture", {{0, 1}, {0.35f, 1.3f, Ease::out}, {1, 1}})
                                 .Y("picture", {{0, 0}, {0.35f, 22, Ease::out}, {1, 0, Ease::in}}));
    return animations;
}

/// A page's sunken well, in which a list scrolls.
Object& AddWell(const Page& page, float top) {
    return AddImage(*page.body, "ui/inset", Fill(10, top, 10, 14)).object();
}

constexpr float wellRim = 6;

}  // namespace

ShopView BuildShopView(Object& parent, float topMargin) {
    Engine& engine = parent.engine();
    ShopView view;
    view.page = AddPage(parent, "ShopPanel", engine.Tr("Shop"), topMargin);
    // The tabs' middle lies 96 - 38 = 58 below the page's top, so they end 58 + 42 = 100 down and
    // overlap the well, which starts at 96, by 4. Their order must follow ShopView::Tab, which
    // serves as the index.
    view.tabs = AddTabs(*view.page.body, {{0, 38 - tabsHeight}, {650, 84}, anchor::top},
                        {{"ShopBankTab", engine.Tr("shop_tab_bank")},
                         {"ShopItemsTab", engine.Tr("shop_tab_items")},
                         {"ShopCreaturesTab", engine.Tr("shop_tab_creatures")}});
    view.itemsBadge = AddNewsBadge(*view.tabs.buttons[ShopView::itemsTab].root);
    view.creaturesBadge = AddNewsBadge(*view.tabs.buttons[ShopView::creaturesTab].root);

    Object& well = AddWell(view.page, tabsHeight);
    // The bank panel and the two lists fill the same well and none is hidden here, so the caller
    // must leave on just the one that belongs to the open tab.
    view.bankPanel = AddBox(well, "BankPanel", Fill(wellRim));
    view.bankPanel->Add<Animator>(FadeIn());
    view.bankList = AddBox(*view.bankPanel, "BankList", Fill()).Add<ScrollList>();
    view.shopWaitingText = AddBox(*view.bankPanel, "waiting", {});
    AddShowcase(*view.shopWaitingText, "icons/hourglass", {{0, 130}, {320, 220}});
    AddLabel(*view.shopWaitingText, engine.Tr("shop_waiting"), {{0, -30}, {560, 90}}, Brown(32));
    view.itemList = AddList(well, "ShopItemList", Fill(wellRim), cardSize);
    view.creatureList = AddList(well, "ShopCreatureList", Fill(wellRim), cardSize);
    return view;
}

CollectionView BuildCollectionView(Object& parent, float topMargin) {
    CollectionView view;
    view.page = AddPage(parent, "CollectionPanel", "", topMargin);
    view.list = AddList(AddWell(view.page, 10), "CollectionList", Fill(wellRim), cardSize);
    return view;
}

ShopCardView BuildShopCard(Object& parent, const std::string& tag, CardUse use) {
    Engine& engine = parent.engine();
    const bool isSelling = use == CardUse::selling;
    ShopCardView card;
    card.cardButton = AddPictureButton(parent, (isSelling ? "ShopCard_" : "CollectionCard_") + tag, "", {{}, cardSize});
    card.cardButton->sinks = false;
    Object& root = card.cardButton->object();
    card.root = root;
    card.face = AddImage(root, "ui/card_violet", Fill());

    // Without a price below it, the picture has more room.
    const Place picture = isSelling ? Place{{0, 44}, {190, 154}} : Place{{0, 8}, {230, 220}};
    // The row of details, 44 high, must clear the picture. For selling, the picture ends at 44 -
    // 77 = -33 and the row starts at -68 + 22 = -46; for showing, these are -102 and -114.
    const float detailsY = isSelling ? -68 : -136;
    card.backdrop = AddImage(root, "ui/stage_night", {picture.position, {270, picture.size.y + 10}});
    card.sunRays = AddRays(root, {picture.position, {270, 270}}).object();
    card.itemInstanceImage = AddImage(root, "icons/secret", {picture.position, {136, 136}});
    card.itemInstanceImage->object().SetName("picture");
    // The placeholder is 136 square for both uses; the size for the real picture is kept for
    // Reveal.
    card.pictureSize = picture.size;
    card.itemInstanceName =
        AddLabel(root, engine.Tr("SECRET"), {{0, 148}, {264, 48}}, {.size = 28, .color = secretInk});
    // Below the larger picture of the collection, two lines must still clear the card's rim.
    card.description =
        AddLabel(root, engine.Tr("play_more"), isSelling ? Place{{0, -106}, {260, 60}} : Place{{0, -135}, {260, 52}},
                 {.size = 22, .color = secretInk});
    card.detailsY = detailsY;
    // The level is read first and the score after it, as are the info button and the sticker across the top.
    card.itemInstanceLevel = AddLabel(root, "", AsRead(root, {{-62, detailsY}, {136, 44}}), Brown(22));
    card.score = AddCounter(root, "score", "icons/mana", AsRead(root, {{76, detailsY}, {112, 44}}));

    card.buyButton = AddButton(root, "ShopBuy_" + tag, "", {{0, -137}, {240, 74}}, Hue::green, "icons/gem");
    card.infoButton = AddRoundButton(root, "ShopInfo_" + tag, "icons/info", AsRead(root, {{-98, 88}, {72, 72}}));
    card.discountText = AddSticker(root, AsRead(root, {{98, 72}, {96, 96}}));
    // AddSticker gives the label, so the sticker is its parent; hiding that hides the number with
    // it.
    card.discountImage = card.discountText->object().Parent();
    card.badge = AddNewsBadge(root);
    for (Object* optional : {card.sunRays.Get(), card.score.root.Get(), card.buyButton.root.Get(),
                             &card.infoButton->object(), card.discountImage.Get()}) {
        optional->Hide();
    }
    card.animator = root.Add<Animator>(CardAnimations());
    return card;
}

// What depends on `isNew` is set both ways, so a card can be revealed again once it is no longer
// new. The description keeps its old text until the caller changes it.
void ShopCardView::Reveal(const std::string& name, std::string_view picture, bool isNew) const {
    face->SetPicture(isNew ? "ui/card_gold" : "ui/card");
    backdrop->SetPicture("ui/stage_pale");
    itemInstanceImage->SetPicture(picture);
    itemInstanceImage->object().SetSize(pictureSize);
    itemInstanceName->style = Brown(26);
    itemInstanceName->SetText(name);
    description->style = Brown(19);
    // For selling, the text rises from -106 to -68, so its box, 60 high, ends at -98, just above
    // the buy button's top at -137 + 37 = -100. The level and the score share this row, and a text
    // here would lie across them.
    description->object().SetLocalPosition({0, detailsY});
    badge->SetActive(isNew);
    sunRays->SetActive(isNew);
}

// The button stays hidden until the caller switches it on.
void ShopCardView::ShowPrice(int price, std::string_view currencyPicture) const {
    buyButton.label->SetNumber(price);
    buyButton.icon->SetPicture(currencyPicture);
}

}  // namespace brisk
