/*
 * Builds the objects for backdrop, floor, frame, pieces and blockers, and keeps them in step with
 * the grids. Positions and the matched state are read from the grids in OnLateFrame, while hits,
 * coats, hints and removals come in as calls. Both paths meet in the map `shown`, keyed by
 * BoardId: Add enters an object and Remove takes it out. Show has to come before the calls that
 * read the grids, as it sets the pointer and the column heights that Follow needs.
 */
#include "level/views/BoardView.h"

#include <fmt/format.h>

#include "level/rules/Damage.h"
#include "level/rules/SetUp.h"
#include "level/views/BoardLooks.h"
#include "level/views/LevelEffects.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

constexpr float frameOffset = 29.696f;
constexpr float cornerInOffset = 21.504f;
constexpr Vec2 backdropSize{960, 1680};
constexpr Vec2 backdropHeart{720, 1280};  ///< the part that is to be seen on every screen, if it can

std::string NameAt(std::string_view prefix, Cell cell) {
    return fmt::format("{} ( {}, {} )", prefix, cell.column, cell.row);
}

}  // namespace

void BoardView::OnCreate() {
    backdrop = object().AddChild("Backdrop");
    panelDarkening = object().AddChild("Darkening");
    // Its order of -10 lies between the backdrop at -20 and the floor at 0, which is why dimming
    // leaves the board bright.
    panelDarkening->Add<Image>(Color::Hex(0x150828, 0.72f)).sortingOrder = levelOrder::darkening;
    panelDarkening->Add<Animator>(
        Animations().Flag("isDark", Clip(0.2f).Alpha("", {{0, 0}, {1, 1}}), Clip(0.25f).Alpha("", {{0, 1}, {1, 0}})));
    stage = object().AddChild("Stage");
    effects = object().AddChild("Effects");
    itmeSelection = AddSprite(*stage, "board/selection", levelOrder::selection).object();
    itmeSelection->Hide();
}

void BoardView::Show(const BoardGrids& shownGrids) {
    grids = &shownGrids;
    // Has to run before the pieces are added, because it fills columnTops, which AddPiece reads by
    // way of Follow.
    LayFloorAndFrame();
    for (Cell cell : grids->Cells()) {
        for (Layer layer : allLayers)
            if (const auto& tile = grids->TilesOf(layer)[cell]) AddTile(*tile);
        if (const Dot* dot = grids->DotAt(cell)) AddPiece(*dot);
    }
}

void BoardView::LayFloorAndFrame() {
    columnTops.assign(static_cast<std::size_t>(grids->width), 0);
    for (Cell cell : grids->Cells()) {
        if (!grids->IsNormalTile(cell)) continue;
        const Vec2 centre = grids->CentreOf(cell);
        // Each normal cell overwrites the height of its column, so the last one visited stays.
        // That is the highest cell as long as Cells() goes upward through the rows. A column
        // without normal cells keeps 0.
        columnTops[static_cast<std::size_t>(cell.column)] = centre.y;
        const bool isLight = (cell.column + cell.row) % 2 == 0;
        stage->AddChild(NameAt("Tile", cell), centre)
            .Add<Sprite>(isLight ? "board/tile_light" : "board/tile_dark", levelOrder::floor);
    }
    for (const FramePiece& piece : DrawFrame(*grids, frameOffset, cornerInOffset)) {
        const Vec2 position = grids->CentreOf(piece.cell) + piece.offset;
        Object& rail = stage->AddChild(NameAt("TileFrame", piece.cell), position);
        rail.SetRotation(piece.degrees);
        if (piece.part == FramePart::side) {
            rail.Add<Sprite>("board/frame_edge", levelOrder::frame);
        } else if (piece.part == FramePart::cornerIn) {
            // Corners sort one above the edges and studs one above the corners, so that where they
            // overlap the joint is covered.
            rail.Add<Sprite>("board/frame_corner_in", levelOrder::frame + 1);
        } else {
            rail.Add<Sprite>("board/frame_corner_out", levelOrder::frame + 1);
            AddSprite(*stage, "board/frame_stud", levelOrder::frame + 2, position);
        }
    }
}

void BoardView::ShowBackdrop(int level, GameType gameType) {
    // Levels before the campaign count as chapter 0. With levelsEach at 10 and three backdrops, a
    // level 34 past the first is in chapter 3, which wraps round to the first backdrop. levelsEach
    // must not be 0, and the story list may be empty only for a coin level.
    const auto chapter =
        static_cast<std::size_t>(std::max(0, level - SaveData::firstCampaignLevel) / backdrops.levelsEach);
    const auto& story = backdrops.storyLevelBackgrounds;
    backdrop->Add<Sprite>(
        gameType == GameType::CoinsTime ? backdrops.coinLevelBackground : story[chapter % story.size()],
        levelOrder::backdrop);
    levelfx::Fireflies(*backdrop, backdropHeart);
}

void BoardView::FitBackdrop(const Rect& seen) {
    const Vec2 covering = seen.Size() / backdropSize;
    const Vec2 fitting = seen.Size() / backdropHeart;
    backdrop->SetPosition(seen.Centre());
    // The backdrop must cover the screen in both directions, and beyond that grows until its heart
    // fills the screen one way. A 720 by 1280 view needs about 0.76 to be covered but gets 1, the
    // size of the heart. A 1920 by 1080 view needs 2 to be covered, and there the heart's top and
    // bottom are cut off.
    backdrop->SetScale(std::max({covering.x, covering.y, std::min(fitting.x, fitting.y)}));
    panelDarkening->SetPosition(seen.Centre());
    panelDarkening->SetSize(seen.Size());
}

void BoardView::SetDarkened(bool isDarkened) { panelDarkening->Get<Animator>()->SetFlag("isDark", isDarkened); }

void BoardView::Shrink(float share) {
    stage->SetScale(1 - share);
    // Scaling alone would draw the stage toward its own origin. With this shift a point p lands at
    // p * (1 - share) + backdrop position * share, so the board closes in on the middle of the
    // backdrop.
    stage->SetLocalPosition(backdrop->Position() * share);
    stage->SetActive(share < 1);
}

BoardView::Shown& BoardView::Add(BoardId id, std::string name, std::string_view picture, int order, Vec2 position) {
    Object& made = stage->AddChild(std::move(name), position);
    // The reference returned stays valid while more pieces are added, since an unordered_map does
    // not move its elements when it grows. It ends when Remove takes the id out.
    return shown[id] = {made.Add<Sprite>(picture, order), made.Add<Animator>(BoardAnimations()), position};
}

// Looks an id up without entering it, whereas `shown[id]` would make an empty entry for one that
// is gone. The methods that may be called after a piece has vanished, such as StopHintAnimation
// and LetGo, go through here.
BoardView::Shown* BoardView::ShownOf(BoardId id) {
    const auto found = shown.find(id);
    return found == shown.end() ? nullptr : &found->second;
}

const Object* BoardView::ObjectOf(BoardId id) const {
    return shown.contains(id) ? &shown.at(id).sprite->object() : nullptr;
}

void BoardView::AddPiece(const Dot& dot) {
    const PieceLook& look = LookOf(dot.kind);
    const bool isPowerUp = IsPowerUp(dot.kind);
    Shown& piece = Add(dot.id, NameAt(look.name, dot.cell), look.picture,
                       isPowerUp ? levelOrder::powerUp : levelOrder::piece, dot.currentPosition);
    // Add has already stored this position, so OnLateFrame would see no change and leave the
    // opacity alone. This call hides a piece that starts above the frame.
    Follow(piece, dot.currentPosition, dot.cell.column);
    if (dot.isWaxed) AddCoat(dot, TileType::wax);
    if (dot.isIced) AddCoat(dot, TileType::ice);
    if (!isPowerUp) return;
    piece.animator->Play("appear");
    piece.animator->SetFlag("isArmed", true);
    levelfx::PowerUpBorn(*effects, dot.currentPosition);
}

void BoardView::AddTile(const Tile& tile) {
    const Shown& added =
        Add(tile.id, std::string(tile.kind->tag), PictureOf(tile), OrderOf(tile.kind->layer), tile.currentPosition);
    if (tile.Is(TileType::fog)) added.animator->SetFlag("isDrifting", true);
    if (tile.Is(TileType::candle))
        AddSprite(added.sprite->object(), "board/candle_flame", levelOrder::coat).object().Add<Animator>(Flicker());
    if (tile.kind->layer != Layer::ingredient) return;

    // Climbs to the lowest normal cell of the column: if rows 0 and 1 are holes, the exit sign
    // hangs under row 2. The loop has no bound of its own and relies on the column having a normal
    // cell.
    Cell exit{tile.cell.column, 0};
    while (!grids->IsNormalTile(exit)) ++exit.row;
    AddSprite(*stage, "board/potion_exit", levelOrder::cover + 1, grids->CentreOf(exit) - Vec2(0, frameOffset))
        .object()
        .Add<Animator>(Animations().State("bob", Clip(0.9f).Y("", Swing(1.5f, -2.5f)).Loop()));
}

void BoardView::OnLateFrame() {
    if (!grids) return;
    for (Cell cell : grids->Cells()) {
        if (const auto& ingredient = grids->ingredientTiles[cell])
            Follow(shown[ingredient->id], ingredient->currentPosition, cell.column);
        const std::optional<Dot>& dot = grids->allDots[cell];
        if (!dot) continue;

        // A new dot must have been passed to AddPiece before this runs, because indexing with an
        // unknown id makes an entry without sprite or animator.
        Shown& piece = shown[dot->id];
        if (piece.position != dot->currentPosition) Follow(piece, dot->currentPosition, cell.column);
        // Stores the new state and compares it with the old one in one step, so that flag and look
        // are set on a change and not in each frame.
        if (std::exchange(piece.isMatched, dot->isMatched) == dot->isMatched) continue;
        piece.animator->SetFlag("isMatched", dot->isMatched);
        piece.sprite->look = dot->isMatched ? Look::shining : Look::normal;
    }
}

void BoardView::Follow(Shown& piece, Vec2 position, int /*column*/) {
    // A piece comes in from under the frame's top rail and shows only once it is within the column it is over, so
    // that nothing of the board is seen beyond the frame: not above it, nor in a corner that the board's shape cuts
    // away, whatever column the piece is bound for.
    constexpr float shownBelow = 0.05f, hiddenAbove = 0.3f;
    Object& moved = piece.sprite->object();
    piece.position = position;
    moved.SetLocalPosition(position);
    // Rounded, this is the column the piece is over now: 2.4 counts as column 2 and 2.6 as column
    // 3. The clamp keeps a piece beyond the sides within columnTops.
    const float across = (position.x - grids->boardOffset.x) / grids->boardSizeCoef;
    const auto under =
        static_cast<std::size_t>(std::clamp(std::lround(across), 0L, static_cast<long>(grids->width - 1)));
    const float cellsAbove = (position.y - columnTops[under]) / grids->boardSizeCoef;
    // Fully shown up to 0.05 cells above the column's top cell, half at 0.175 and gone from 0.3.
    moved.SetOpacity(Clamp01((hiddenAbove - cellsAbove) / (hiddenAbove - shownBelow)));
}

void BoardView::Crack(const Dot& dot) {
    shown[dot.id].animator->Play("crack");
    levelfx::PieceCrack(*effects, dot.currentPosition, dot.kind);
}

void BoardView::BurstPiece(const Dot& dot) { levelfx::PieceBurst(*effects, dot.currentPosition, dot.kind); }

void BoardView::AddCoat(const Dot& dot, TileType coat) {
    // The tag serves as the child's name, by which BreakCoat finds the right coat again on a piece
    // that has both.
    Object& cover = shown[dot.id].sprite->object().AddChild(std::string(TagOfCoat(coat)));
    cover.Add<Sprite>(coat == TileType::wax ? "board/wax" : "board/ice", levelOrder::coat);
    cover.Add<Animator>(BoardAnimations()).Play("grow");
}

void BoardView::BreakCoat(const Dot& dot, TileType coat) {
    const Shown& piece = shown[dot.id];
    // The coat must have been put on by AddCoat, since the child found is used without a test.
    piece.sprite->object().FindChild(TagOfCoat(coat))->Destroy();
    piece.animator->Play("hit");
    levelfx::Debris(*effects, dot.currentPosition, DebrisOf(coat, true));
}

void BoardView::GrowTile(const Tile& tile) {
    AddTile(tile);
    shown[tile.id].animator->Play("grow");
}

void BoardView::HitTile(const Tile& tile) {
    const Shown& hit = shown[tile.id];
    // The tile comes with the points it has after the hit. A broken one only throws debris here,
    // and its object stays until Remove is called.
    const bool isBroken = tile.hitPoints <= 0;
    levelfx::Debris(*effects, tile.currentPosition, DebrisOf(tile.kind->type, isBroken));
    if (isBroken) return;

    hit.sprite->SetPicture(PictureOf(tile));
    if (CountsEveryHit(tile)) {
        // The flag only starts the swing, which then plays out by itself.
        StartRoutine(RaiseFlag(hit.animator, tile.Is(TileType::bell) ? "BellTriggered" : "CrowTriggered", 0.1f));
        return;
    }
    hit.animator->Play("hit");
    // The flame that AddTile hung on the candle goes out at the last point. This destroys all
    // children, so anything else hung on a candle would go with it.
    if (tile.Is(TileType::candle) && tile.hitPoints == 1) hit.sprite->object().DestroyChildren();
}

void BoardView::Remove(BoardId id) {
    // The id leaves the map at once, so later lookups miss it while the object is still playing
    // its end. The id must be on show, as the extracted entry is used without a test.
    const auto leaving = shown.extract(id);
    leaving.mapped().animator->Play("vanish");
    // The same constant sets the length of the "vanish" clip, so the object goes just as it has
    // shrunk to nothing.
    leaving.mapped().sprite->object().DestroyAfter(vanishSeconds);
}

void BoardView::HidePicture(BoardId id) {
    if (Shown* piece = ShownOf(id)) piece->sprite->SetPicture("");
}

// Takes its arguments by value, because the routine lives on after the caller has returned. The
// animator may be destroyed during the wait, hence the second look at the reference.
Routine BoardView::RaiseFlag(Ref<Animator> animator, std::string flag, float seconds) {
    animator->SetFlag(flag, true);
    co_await Seconds(seconds);
    if (animator) animator->SetFlag(flag, false);
}

void BoardView::PlayLandingAnimation(BoardId id, bool isHeavy) {
    Shown& piece = shown[id];
    if (isHeavy)
        StartRoutine(RaiseFlag(piece.animator, "isLanding", 0.4f));
    else
        piece.animator->Play("settle");
}

void BoardView::StartHintAnimation(BoardId id) { shown[id].animator->SetFlag("isHint", true); }

void BoardView::StopHintAnimation(BoardId id) {
    if (Shown* piece = ShownOf(id)) piece->animator->SetFlag("isHint", false);
}

void BoardView::Lift(BoardId id) {
    shown[id].sprite->object().MakeLastSibling();
    shown[id].animator->Play("lift");
}

void BoardView::Refuse(BoardId id) { shown[id].animator->Play("hit"); }

void BoardView::Swirl() {
    for (Cell cell : grids->Cells())
        if (grids->IsMovable(cell)) shown[grids->DotAt(cell)->id].animator->Play("swirl");
}

void BoardView::BlinkCrystal(Cell cell) { levelfx::Glint(*effects, grids->CentreOf(cell)); }

void BoardView::StartSelectAnimation(Cell cell) {
    itmeSelection->SetLocalPosition(grids->CentreOf(cell));
    itmeSelection->Show();
}

void BoardView::CancelSelectAnimation() { itmeSelection->Hide(); }

void BoardView::Press(Cell cell) {
    // Frees the piece pressed before, so that no more than one is swollen at a time. On an empty
    // cell `pressed` then stays at none.
    LetGo();
    if (const Dot* dot = grids->DotAt(cell)) pressed = dot->id;
    if (Shown* piece = ShownOf(pressed); piece && piece->animator) piece->animator->SetFlag("isPressed", true);
}

void BoardView::LetGo() {
    Shown* piece = ShownOf(std::exchange(pressed, BoardId::none));
    if (piece && piece->animator) piece->animator->SetFlag("isPressed", false);
}

}  // namespace brisk
