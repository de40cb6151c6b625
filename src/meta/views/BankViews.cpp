/*
 * Builds one row of the bank: a card with the product's picture, name, contents and price button.
 * BuildBankRow first has AddRow lengthen the parent and place the card, then fills the card by the
 * product's kind. Packs get two currencies and a shelf of parts, gems a single amount, and the
 * rest a short note. Places go through AsRead or ReadingDirection so that a row follows the
 * reading direction.
 */
#include "meta/views/BankViews.h"

#include "meta/rules/Products.h"
#include "meta/rules/Rewards.h"
#include "meta/views/Pieces.h"

namespace brisk {
namespace {

using namespace kit;

constexpr float rowWidth = 668, rowGap = 12;
constexpr float headHeight = 204;   ///< picture, name, currencies and price
constexpr float shelfHeight = 100;  ///< what else a pack holds
// Where the words begin, counted from the row's middle. The picture's stage reaches from -320 to
// -120, which leaves 20 between them.
constexpr float wordsLeft = -100;

// The parent's height serves as the running total, so rows must be added from the top down. A
// first plain row starts at 12 and makes the parent 12 + 204 + 12 = 228 tall; a pack after it
// starts at 228, is 310 tall and brings the parent to 550. The height of a parent without children
// is ignored.
Object& AddRow(Object& parent, bool isPack) {
    const float top = parent.Children().empty() ? rowGap : parent.Size().y;
    const float height = headHeight + (isPack ? shelfHeight + 6 : 0);
    parent.SetHeight(top + height + rowGap);
    return AddImage(parent, isPack ? "ui/card_gold" : "ui/card", FromTop(0, top + height / 2, {rowWidth, height}))
        .object();
}

// A place is given by its centre, hence the half width: a name 410 wide with no indent is centred
// at 105 and so begins at -100.
Text& AddWords(Object& row, std::string words, float indent, float down, Vec2 size, float letters) {
    return AddLabel(row, std::move(words), AsRead(row, FromTop(wordsLeft + indent + size.x / 2, down, size)),
                    Brown(letters, ReadingSide(row)));
}

// The number's width shrinks as the icon grows, so it ends at 132 for any size, just short of the
// price button, which begins at 134.
void AddCurrency(Object& row, RewardKind kind, int amount, float down, float size) {
    AddImage(row, GetRewardSprite(kind), AsRead(row, FromTop(wordsLeft + size / 2, down, Vec2(size))));
    AddWords(row, std::to_string(amount), size + 8, down, {224 - size, size}, size * 0.62f);
}

void AddPicture(Object& row, const Product& product) {
    Object& stage = AddStage(row, AsRead(row, FromTop(-220, 100, {200, 172})));
    AddImage(stage, product.Picture(), Fill(4));
    if (product.crowns == 0) return;
    Object& crown = AddImage(stage, "icons/crown", {{-28, 30}, Vec2(64), anchor::bottomRight}).object();
    AddLabel(crown, "+" + std::to_string(product.crowns), {{0, -18}, {76, 36}}, Outlined(27, Hue::orange));
}

void AddShelf(Object& row, const std::vector<PackPart>& parts) {
    Object& shelf = AddImage(row, "ui/stage_pale", FromBottom(0, 18 + shelfHeight / 2, {640, shelfHeight})).object();
    // Eight boosters get 624 / 8 = 78 each, too tight for a count beside the picture, so it goes
    // above. Up to four parts have at least 156 each and take the roomy layout.
    const float pitch = std::min(624 / static_cast<float>(parts.size()), 200.0f);
    const bool isRoomy = pitch > 150;
    // The parts begin where a line begins, as an offer's contents do; each keeps its count on its right.
    const float step = pitch * ReadingDirection(row);
    // Centres the parts on the shelf: eight at a pitch of 78 run from -273 to 273, or the other
    // way when the step is negative.
    float x = -step * static_cast<float>(parts.size() - 1) / 2;
    for (const PackPart& part : parts) {
        const Place picture = isRoomy ? Place{{x - 32, 1}, Vec2(92)} : Place{{x, 10}, Vec2(68)};
        const Place count = isRoomy ? Place{{x + 54, 0}, {76, 50}} : Place{{x, -29}, {pitch, 32}};
        AddImage(shelf, GetRewardSprite(part.kind), picture);
        AddLabel(shelf, "x" + std::to_string(part.count), count, Outlined(isRoomy ? 36 : 24, Hue::blue));
        x += step;
    }
}

// One number stands for all eight kinds: a bundle with `powerUps` of 3 holds three of each spell
// and each power-up.
std::vector<PackPart> BoostersOf(const Product& bundle) {
    std::vector<PackPart> parts;
    for (RewardKind kind :
         {RewardKind::spell01, RewardKind::spell02, RewardKind::spell03, RewardKind::spell04, RewardKind::spell05,
          RewardKind::powerUpArea, RewardKind::powerUpRow, RewardKind::powerUpColumn}) {
        parts.push_back({.kind = kind, .count = bundle.powerUps});
    }
    return parts;
}

}  // namespace

Button& BuildBankRow(Object& parent, const Product& product, const std::string& price) {
    const bool isPack = product.kind == ProductKind::bundle || product.kind == ProductKind::creatures;
    Object& row = AddRow(parent, isPack);
    AddPicture(row, product);
    AddWords(row, Translated(row, product.NameTerm()), 0, 42, {410, 50}, 31);

    if (isPack) {
        AddCurrency(row, RewardKind::gems, product.gems, 98, 54);
        AddCurrency(row, RewardKind::coins, product.coins, 156, 54);
        AddShelf(row, product.kind == ProductKind::bundle ? BoostersOf(product) : CreaturePackParts(product.crowns));
    } else if (product.kind == ProductKind::gems) {
        AddCurrency(row, RewardKind::gems, product.gems, 126, 70);
    } else {
        // Any kind not handled above gets the money tree's note, so a new ProductKind needs a
        // branch of its own.
        const char* note = product.kind == ProductKind::room ? "bank_room_note" : "bank_tree_note";
        AddWords(row, Translated(row, note), 0, 124, {226, 108}, 22);
    }
    return *AddButton(row, "Bank_" + product.suffix, price, AsRead(row, FromTop(226, 130, {184, 92}))).button;
}

}  // namespace brisk
