#include <fmt/format.h>

#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/CameraDragAndZoom.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/views/ItemView.h"
#include "gallery/Tour.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Sprite.h"
#include "state/ContentTables.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

BoardCastle& Castle(const Tour& tour) { return tour.Get<BoardCastle>(); }

/// Takes the camera out of the player's hands and frames that much of the world.
void Frame(Tour& tour, Vec2 centre, float size) {
    auto& controls = tour.Get<CameraDragAndZoom>();
    controls.cameraZoomOutLimit = controls.cameraZoomOutSoftLimit = size;
    // The camera settles inside the box shrunk by its soft margin, so the box must outgrow that margin.
    controls.cameraBox = Rect::Around(centre, Vec2(1 + 2 * controls.softBoxMargin));
    Camera& camera = *Castle(tour).cameraMain;
    camera.object().SetPosition(centre);
    camera.orthographicSize = size;
    tour.Wait(1);
}

/// The island from end to end, as a new game finds it and with every room open.
void Overview(Tour& tour) {
    // The island, with a margin of sky, and the camera's size that shows it all on this screen.
    constexpr Rect island{{-1250, 900}, {2900, 3450}};
    const Vec2 screen = tour.engine().ScreenSize();
    const Vec2 middle = island.Centre();
    const float wholeIsland = std::max(island.Size().y / 2, island.Size().x / 2 * screen.y / screen.x);
    tour.BeSeasoned(12);
    tour.EnterCastle();
    tour.Wait(3);
    Frame(tour, middle, wholeIsland);
    tour.Show("closed");

    const auto& rooms = Castle(tour).castleRoomLayout;
    for (std::size_t room = 0; room < rooms.size(); ++room) {
        if (!rooms[room].notplayablearea) tour.save().roomStates[room] = 1;
    }
    tour.Restart();
    tour.Wait(3);
    Frame(tour, middle, wholeIsland);
    tour.Show("open");
}

/// Every item, a family to a row from its lowest level, laid out on the sky beside the island.
void ContactSheets(Tour& tour) {
    constexpr float cell = 100;
    constexpr int columns = 8, rowsOnASheet = 12;
    constexpr Vec2 corner{-4000, 6000};
    tour.BeSeasoned(12);
    tour.EnterCastle();
    tour.Wait(3);

    BoardCastle& board = Castle(tour);
    std::vector<std::vector<std::string>> rows;
    std::string lastType;
    const auto& table = board.Tables().moveables.dataMoveables;
    for (const DataMoveable& item : table) {
        const bool isLongFamily = std::ranges::count(table, item.type, &DataMoveable::type) > 3;
        if (rows.empty() || std::ssize(rows.back()) == columns || (isLongFamily && item.type != lastType)) {
            rows.emplace_back();
        }
        rows.back().push_back(ItemPicture(item.tag));
        if (board.families.TemplateOf(item.tag)->twoPictures) rows.back().push_back(ItemPictureFacingRight(item.tag));
        lastType = isLongFamily ? item.type : "";
    }
    // The pictures that face right make some rows long: they wrap.
    std::vector<std::vector<std::string>> wrapped;
    for (const auto& row : rows) {
        for (std::size_t at = 0; at < row.size(); at += columns) {
            wrapped.emplace_back(row.begin() + at, row.begin() + std::min(row.size(), at + columns));
        }
    }

    Object& sheet = board.object().AddChild("Contact sheet", corner);
    std::vector<std::pair<Ref<Object>, Ref<Sprite>>> pictures;
    for (std::size_t row = 0; row < wrapped.size(); ++row) {
        for (std::size_t column = 0; column < wrapped[row].size(); ++column) {
            // Each sheet lies far below the last, whole sheets apart.
            const std::size_t sheetNumber = row / rowsOnASheet;
            const Vec2 place{cell * static_cast<float>(column), -cell * static_cast<float>(row % rowsOnASheet)};
            Object& holder =
                sheet.AddChild(wrapped[row][column], place + Vec2(0, -1.0e5f * static_cast<float>(sheetNumber)));
            pictures.emplace_back(holder, holder.Add<Sprite>(wrapped[row][column], 50000));
        }
    }
    tour.Wait(0.1);  // the pictures know their sizes once they are loaded
    for (const auto& [holder, picture] : pictures) {
        const Rect bounds = picture->LocalBounds();
        const Vec2 size = bounds.Size();
        const float scale = std::min(0.9f * cell / std::max({size.x, size.y, 1.0f}), 1.0f);
        holder->SetScale(scale);
        // Each picture sits in the middle of its cell, wherever its origin lies.
        holder->SetLocalPosition(holder->LocalPosition() - bounds.Centre() * scale);
    }
    tour.Get<GameStartManager>().hud.mainUI->Hide();

    // The camera's size is half the height it shows: enough for the sheet's rows and, on a narrow screen, for all its
    // columns, each with a margin of a fifth of a cell.
    const Vec2 screen = tour.engine().ScreenSize();
    const float margin = 0.2f * cell;
    const float size = std::max(cell * rowsOnASheet / 2 + margin, (cell * columns / 2 + margin) * screen.y / screen.x);
    const int sheets = static_cast<int>((wrapped.size() + rowsOnASheet - 1) / rowsOnASheet);
    // The sheet hangs from the board, which need not stand at the world's origin nor at its scale.
    const Transform world = sheet.World();
    for (int page = 0; page < sheets; ++page) {
        const Vec2 centre = world(Vec2(cell * (columns - 1) / 2, -cell * (rowsOnASheet - 1) / 2 - 1.0e5f * page));
        Frame(tour, centre, size * Length(world.y));
        tour.Show(fmt::format("sheet-{}", page + 1));
    }
}

/// The reserve holding what found no place, and a basket bursting open.
void Deliveries(Tour& tour) {
    tour.BeSeasoned(12);
    tour.save().itemsInReserve = {"Castle_Vase_03", "Castle_Chair_02"};
    tour.EnterCastle();
    tour.Wait(3);
    BoardCastle& board = Castle(tour);
    board.cameraMain->object().SetPosition(board.reserveItem->object().Position() + Vec2(0, 60));
    board.cameraMain->orthographicSize = 300;
    tour.Wait(1);
    tour.Show("reserve");

    const TileCastle tile = board.CreateNewMoveableNear({36, 29}, "Basket_Eggs")->tile;
    tour.Wait(1.2);
    board.StartSelectAnimation(*board.allBoardItems[tile]);
    board.OpenMoveableBasket();
    tour.Wait(2.5);
    tour.Show("basket");
    tour.Wait(4);
    tour.Show("basket-emptied");
}

constexpr Visit kVisits[] = {{"overview", Overview}, {"items", ContactSheets}, {"deliveries", Deliveries}};

}  // namespace

std::span<const Visit> OverviewVisits() { return kVisits; }

}  // namespace brisk
