#include "meta/views/BankViews.h"

#include "meta/rules/Products.h"
#include "meta/rules/Rewards.h"
#include "platform/engine/Engine.h"

namespace brisk {
namespace {

using namespace kit;

constexpr float textLeft = -140;

/// Sets pictures and amounts side by side, from the left.
struct Line {
    void Picture(RewardKind kind, float size, float advance) {
        AddImage(row, GetRewardSprite(kind), {{x + size / 2, y}, {size, size}});
        x += advance;
    }
    void Amount(const std::string& text) {
        const float width = 16 * static_cast<float>(text.size()) + 18;
        AddLabel(row, text, {{x + width / 2, y}, {width, 44}}, Brown(24, Align::left));
        x += width;
    }

    Object& row;
    float y;
    float x = textLeft;
};

void AddCurrencies(Line line, const Product& product) {
    const RewardSet contents = Bundle(product.coins, product.gems, 0, 0, product.crowns);
    for (RewardKind kind : {RewardKind::gems, RewardKind::coins, RewardKind::crowns}) {
        if (contents[kind] == 0) continue;
        line.Picture(kind, 46, 50);
        line.Amount(std::to_string(contents[kind]));
    }
}

/// The count holds for each kind from `first` to `last`.
void AddBoosters(Line line, RewardKind first, RewardKind last, int count) {
    for (int kind = static_cast<int>(first); kind <= static_cast<int>(last); ++kind) {
        line.Picture(static_cast<RewardKind>(kind), 40, 43);
    }
    line.Amount("x" + std::to_string(count));
}

void AddPackParts(Line line, int crowns) {
    for (const PackPart& part : CreaturePackParts(crowns)) {
        line.Picture(part.kind, 80, 80);
        line.Amount("x" + std::to_string(part.count));
    }
}

}  // namespace

Button& BuildBankRow(Object& parent, const Product& product, const std::string& price) {
    Engine& engine = parent.engine();
    const bool isPack = product.kind == ProductKind::bundle || product.kind == ProductKind::creatures;
    Object& row = AddImage(parent, isPack ? "ui/card_gold" : "ui/card", {{}, bankRowSize}).object();
    AddImage(row, product.Picture(), {{-236, 3}, {180, 180}});
    AddLabel(row, engine.Tr(product.NameTerm()), {{textLeft + 225, 76}, {450, 46}}, Brown(28, Align::left));

    AddCurrencies({row, isPack ? 28.0f : 0.0f}, product);
    if (product.kind == ProductKind::bundle) {
        AddBoosters({row, -20}, RewardKind::spell01, RewardKind::spell05, product.powerUps);
        AddBoosters({row, -64}, RewardKind::powerUpArea, RewardKind::powerUpColumn, product.powerUps);
    }
    if (product.kind == ProductKind::creatures) AddPackParts({row, -44}, product.crowns);
    if (product.kind == ProductKind::room || product.kind == ProductKind::moneyTree) {
        const char* note = product.kind == ProductKind::room ? "bank_room_note" : "bank_tree_note";
        AddLabel(row, engine.Tr(note), {{textLeft + 140, -12}, {280, 100}}, Brown(21, Align::left));
    }
    return *AddButton(row, "Bank_" + product.suffix, price, {{236, -52}, {164, 72}}).button;
}

}  // namespace brisk
