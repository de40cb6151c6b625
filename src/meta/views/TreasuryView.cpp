/*
 * Builds the objects of the treasury page and of its two popups, and returns structs of references
 * to the parts that change later. The page takes its treasures from a JSON asset and makes each a
 * hidden sprite with its own animator, held in the panel's list. Highlight then works on one of
 * those sprites, together with the single rays object that they share. The order in which children
 * are added to the vault matters, since it decides what lies behind what.
 */
#include "meta/views/TreasuryView.h"

#include <algorithm>

#include "meta/views/Cheer.h"
#include "meta/views/Pieces.h"
#include "platform/engine/Engine.h"
#include "platform/services/Json.h"
#include "platform/services/Services.h"

namespace brisk {
namespace {

using kit::Hue;

constexpr float contentWidth = 660, contentHeight = 1030;

// Keeps two orders apart: `items` follows the file, while the order among siblings follows each
// place's layer. That is why the sorting is done on a separate list.
void AddTreasures(TreasuryPanel& panel, Object& vault) {
    const std::vector<Json> places = Json::Load(vault.engine().services().assets, "meta/treasury.json").Items();
    std::vector<std::pair<int, Object*>> layers;
    for (const Json& place : places) {
        Sprite& treasure = AddSprite(vault, place["picture"].Text(), 0, {place["x"].Float(), place["y"].Float()});
        treasure.object().SetName(place["picture"].Text());
        // The arrival holds the scale at zero until key 0.2, then grows to full size, passing it
        // briefly before it settles.
        treasure.object().Add<Animator>(
            Animations()
                .State("rest", Clip(0))
                .State("arrive", Clip(0.7f).Scale("", {{0, 0}, {0.2f, 0}, {1, 1, Ease::overshoot}})));
        treasure.object().Hide();
        panel.items.push_back(treasure);
        layers.emplace_back(place["layer"].Int(), &treasure.object());
    }
    // Moving each to the end in rising order leaves the highest layer last. The sort is stable, so
    // equal layers keep the file's order: A, B, C on layers 2, 1, 2 end up as B, A, C.
    std::ranges::stable_sort(layers, {}, &std::pair<int, Object*>::first);
    for (const auto& layer : layers) layer.second->MakeLastSibling();
}

void AddDailyLevelCard(TreasuryPanel& panel, Object& content) {
    Object& card = kit::AddImage(content, "ui/card_gold", FromBottom(0, 118, {contentWidth, 236})).object();
    kit::AddImage(card, "icons/coins", kit::AsRead(card, {{92, 42}, Vec2(120), anchor::left}));
    kit::AddLabel(card, Translated(card, "treasury_daily"), kit::AsRead(card, FromTop(64, 44, {470, 48})),
                  kit::Brown(32, kit::ReadingSide(card)));
    kit::AddLabel(card, Translated(card, "treasury_daily_descr"), kit::AsRead(card, FromTop(64, 96, {470, 62})),
                  kit::Brown(21, kit::ReadingSide(card)));
    panel.dailyCoinsLevelText =
        kit::AddCounter(card, "timer", "icons/clock", kit::AsRead(card, FromBottom(-150, 62, {240, 56}))).label;
    panel.dailyCoinsButton = kit::AddButton(card, "DailyCoins", Translated(card, "treasury_play"),
                                            kit::AsRead(card, FromBottom(160, 62, {280, 88})))
                                 .button;
}

// Leaves the amounts to the caller, because one card holds a single amount and the other holds
// two.
Object& AddPayoutCard(Object& body, float x, std::string_view card, std::string_view picture) {
    Object& root = kit::AddImage(body, card, FromTop(x, 378, {250, 340})).object();
    kit::AddShowcase(root, picture, FromTop(0, 102, {226, 180}));
    return root;
}

}  // namespace

// The rays are a child of the vault and copy a local position, so `treasure` must be a direct
// child of the vault too. Treasures start hidden and this does not call Show on them, which leaves
// that step to the caller. Moving the rays here also takes them away from the treasure highlighted
// before.
void TreasuryPanel::Highlight(Object& treasure) const {
    sunraySmall->SetLocalPosition(treasure.LocalPosition());
    sunraySmall->Show();
    treasure.Get<Animator>()->Play("arrive");
    Cheer(*root, treasure.Position());
}

TreasuryPanel AddTreasuryPanel(Object& parent, float topMargin) {
    TreasuryPanel panel;
    // Assigns only the base part, so the page's own references are filled in while the fields
    // added by TreasuryPanel stay as they are. `panel.body` is needed right after this.
    static_cast<kit::Page&>(panel) =
        kit::AddPage(parent, "TreasuryPanel", Translated(parent, "treasury_header"), topMargin);
    Object& content = kit::AddBox(*panel.body, "content", {{}, {contentWidth, contentHeight}});

    Object& level = kit::AddImage(content, "ui/pill", kit::AsRead(content, FromTop(-215, 40, {230, 58}))).object();
    panel.levelText = kit::AddLabel(level, "", kit::Fill(18, 4, 18, 4), kit::Brown(28));
    panel.multiplierText =
        kit::AddCounter(content, "multiplier", "icons/coin", kit::AsRead(content, FromTop(32, 40, {160, 58}))).label;
    panel.crownsText =
        kit::AddCounter(content, "crowns", "icons/crown", kit::AsRead(content, FromTop(246, 40, {168, 58}))).label;

    Object& vault = kit::AddBox(content, "vault", FromTop(0, 392, {600, 560}));
    // The scale applies to the children as well: the box of 600 by 560 covers 648 by 604.8, and
    // positions in the JSON are in units before scaling.
    vault.SetScale(1.08f);
    AddSprite(vault, "treasury/vault");
    // Added after the vault's picture and before the treasures, so that the rays lie between them.
    panel.sunraySmall = kit::AddRays(vault, {{}, Vec2(300)}, Color::Hex(0xfff3a0)).object();
    panel.sunraySmall->Hide();
    AddTreasures(panel, vault);

    panel.upgradeButton = kit::AddButton(content, "TreasuryUpgrade", Translated(parent, "treasury_upgrade"),
                                         FromTop(0, 742, {340, 92}), Hue::orange, "icons/crown")
                              .button;
    AddDailyLevelCard(panel, content);
    return panel;
}

TreasuryUpgradePopup AddTreasuryUpgradePopup(Object& parent) {
    auto popup = Framed<TreasuryUpgradePopup>(parent, "TreasuryUpgradePopup", "treasury_upgrade_header", 660);
    popup.image = kit::AddShowcase(*popup.body, "", FromTop(0, 232, {innerWidth, 280}));
    popup.image->object().SetSize({240, 210});
    Object& row = kit::AddImage(*popup.body, "ui/card_gold", FromTop(0, 436, {innerWidth, 84})).object();
    kit::AddLabel(row, Translated(row, "treasury_bonus"), kit::AsRead(row, {{-80, 3}, {296, 56}}),
                  kit::Brown(30, kit::ReadingSide(row)));
    popup.bonusText = AddAmount(row, "icons/coin", kit::AsRead(row, {{160, 3}, {140, 54}}), kit::Brown(34));
    popup.buy =
        kit::AddButton(*popup.body, "TreasuryUpgradeBuy", "", FromBottom(0, 98, {300, 96}), Hue::green, "icons/crown");
    return popup;
}

CoinExchangePopup AddCoinExchangePopup(Object& parent) {
    auto popup = Framed<CoinExchangePopup>(parent, "Payout", "payout_header", 720, kit::Closing::byOwnButtons);
    Object& body = *popup.body;
    kit::AddLabel(body, Translated(body, "payout_descr"), FromTop(0, 144, {innerWidth, 100}), kit::Brown(28));

    // The free choice comes first, the way the player reads.
    const float plainSide = -130 * kit::ReadingDirection(body);
    // With a reading direction of 1 the plain card is at -130 and the rich one at 130; with -1
    // they change places. Cards 250 wide with centres 260 apart leave a gap of 10.
    Object& plain = AddPayoutCard(body, plainSide, "ui/card", "icons/coins");
    Object& rich = AddPayoutCard(body, -plainSide, "ui/card_gold", "store/level_001");
    // The index is the only thing that tells these apart: 0 is the plain card's coins, 1 the rich
    // card's coins and 2 its gems.
    popup.amountTexts = {AddAmount(plain, "icons/coin", FromBottom(0, 92, {170, 52}), kit::Brown(32)),
                         AddAmount(rich, "icons/coin", FromBottom(0, 116, {170, 52}), kit::Brown(32)),
                         AddAmount(rich, "icons/gem", FromBottom(0, 56, {170, 52}), kit::Brown(32))};
    // Each button takes the same x as its card, so the pairs stay together in both reading
    // directions.
    popup.coinsOnly = kit::AddButton(body, "PayoutCoins", Translated(body, "Collect_lowcase"),
                                     FromBottom(plainSide, 100, {244, 96}), Hue::orange);
    popup.withGems = kit::AddButton(body, "PayoutGems", "", FromBottom(-plainSide, 100, {244, 96}));
    return popup;
}

}  // namespace brisk
