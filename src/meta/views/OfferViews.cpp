/*
 * Builds the offer's banner and popup once, and refills the popup's grid from a set of rewards
 * whenever ShowContents is called. BuildOfferView leaves the grid empty and the name and the buy
 * button's caption blank. ShowContents takes the column count from the number of kinds and scales
 * the cells to fill the width.
 */
#include "meta/views/OfferViews.h"

#include <vector>

#include "meta/rules/Offers.h"
#include "meta/views/Cheer.h"
#include "platform/engine/Engine.h"

namespace brisk {
namespace {

using namespace kit;

constexpr float gridWidth = 540, cellSpacing = 12;

// Cells appear in this order, and a kind missing here gets no cell, whatever its amount.
constexpr RewardKind cellOrder[] = {RewardKind::superEgg,    RewardKind::spell01,    RewardKind::spell02,
                                    RewardKind::spell03,     RewardKind::spell04,    RewardKind::spell05,
                                    RewardKind::powerUpArea, RewardKind::powerUpRow, RewardKind::powerUpColumn,
                                    RewardKind::coins,       RewardKind::gems};

/// What the cell holds grows with it.
void AddCell(Object& grid, RewardKind kind, int amount, float width) {
    const bool isCurrency = kind == RewardKind::coins || kind == RewardKind::gems;
    Object& cell = AddImage(grid, "ui/card_gold", {{}, Vec2(width)}).object();
    AddStage(cell, Fill(8, 8, 8, 13));
    const Vec2 middle{0, 0.09f * width};
    // With one or two columns a cell is 540 or 264 wide, over the limit of 180, and gems get the
    // hoard's picture; with three it is 172 and they keep the usual one.
    const bool isHoard = kind == RewardKind::gems && width > gridWidth / 3;
    const std::string_view picture = isHoard ? "store/gems_010" : GetRewardSprite(kind);
    AddImage(cell, picture, {middle, Vec2(0.64f * width)}).object().Add<Animator>(Hover());
    AddLabel(cell, (isCurrency ? "" : "x") + std::to_string(amount), {{0, -0.31f * width}, {width, 0.3f * width}},
             Outlined(14 + 0.12f * width, Hue::blue));
}

}  // namespace

void OfferView::ShowContents(const RewardSet& contents) const {
    std::vector<RewardKind> kinds;
    for (RewardKind kind : cellOrder) {
        if (contents[kind] > 0) kinds.push_back(kind);
    }
    Grid& grid = *specialOfferGrid->Get<Grid>();
    // The count must be at least 1, even for an empty set, since the width is divided by it.
    grid.columns = OfferGridColumns(static_cast<int>(kinds.size()));
    const auto columns = static_cast<float>(grid.columns);
    const float width = (gridWidth - cellSpacing * (columns - 1)) / columns;
    grid.cellSize = Vec2(width);

    // Without this a second call would add its cells to the old ones.
    specialOfferGrid->DestroyChildren();
    for (RewardKind kind : kinds) AddCell(*specialOfferGrid, kind, contents[kind], width);
}

OfferView BuildOfferView(Object& popups, Object& sideColumn) {
    OfferView view;
    view.menuBanner = BuildSideButton(sideColumn, "OfferBanner", "ui/round_red", 1);
    view.popup = AddPopup(popups, "OfferPopup", popups.engine().Tr("offer_header"), {650, 960});
    Object& body = *view.popup.body;
    view.name = AddLabel(body, "", {{0, 360}, {540, 60}}, Brown(36));
    view.specialOfferGrid = AddBox(body, "contents", {{0, 50}, {gridWidth, gridWidth}});
    // One full-width column is only a start; ShowContents replaces the cell size and the column
    // count.
    AddGrid(*view.specialOfferGrid, Vec2(gridWidth), Vec2(cellSpacing), 1);
    view.textOfferTimer = AddCounter(body, "timer", "icons/clock", {{10, -270}, {240, 56}}).label;
    view.buy = AddButton(body, "OfferBuy", "", {{0, -372}, {340, 108}});
    view.buy.root->Add<Animator>(Pulse());
    return view;
}

}  // namespace brisk
