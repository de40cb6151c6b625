#pragma once

#include <unordered_map>

#include "level/rules/BoardGrids.h"
#include "platform/engine/Component.h"

namespace brisk {

class Animator;
class Sprite;

/// The campaign moves on to its next backdrop every few levels, and round again.
struct Backdrops {
    std::vector<std::string> storyLevelBackgrounds;
    int levelsEach = 1;
    std::string coinLevelBackground;
};

/// The picture of a level's board: backdrop, floor, frame, and an object for each piece and blocker. It follows the
/// grids' positions by itself and is told of everything else.
class BoardView final : public Component {
public:
    explicit BoardView(Backdrops backdrops) : backdrops(std::move(backdrops)) {}

    /// Builds everything that lies on the grids, which must outlive the view.
    void Show(const BoardGrids& shownGrids);
    void ShowBackdrop(int level, GameType gameType);
    void FitBackdrop(const Rect& seen);
    /// Dims all but the board.
    void SetDarkened(bool isDarkened);
    /// From 0 to 1, when the board is gone.
    void Shrink(float share);
    /// The parent of the effects, which stay where they are when the board shrinks.
    Object& Effects() const { return *effects; }

    void AddPiece(const Dot& dot);
    /// A crystal reels under a blast, until it bursts with the rest.
    void Crack(const Dot& dot);
    void BurstPiece(const Dot& dot);
    void AddCoat(const Dot& dot, TileType coat);
    void BreakCoat(const Dot& dot, TileType coat);
    void GrowTile(const Tile& tile);
    void HitTile(const Tile& tile);
    /// Lets a piece or a blocker vanish.
    void Remove(BoardId id);
    /// For a power-up that has turned into its blast.
    void HidePicture(BoardId id);

    void PlayLandingAnimation(BoardId id, bool isHeavy);
    void StartHintAnimation(BoardId id);
    void StopHintAnimation(BoardId id);
    /// Swells a piece above its neighbours: one that is swiped, or a power-up about to go off.
    void Lift(BoardId id);
    /// A piece shakes its head at a swipe that cannot be made.
    void Refuse(BoardId id);
    /// Spins the pieces that a shuffle is about to deal.
    void Swirl();
    void BlinkCrystal(Cell cell);
    void StartSelectAnimation(Cell cell);
    void CancelSelectAnimation();
    /// The piece under a finger swells a little until the finger swipes or lifts, or is held past the time a swipe
    /// may take.
    void Press(Cell cell);
    void LetGo();

    /// The object that shows a piece or a blocker, or none.
    const Object* ObjectOf(BoardId id) const;
    std::size_t ShownCount() const { return shown.size(); }

private:
    struct Shown {
        Ref<Sprite> sprite;
        Ref<Animator> animator;
        Vec2 position{};
        bool isMatched = false;
    };

    void OnCreate() override;
    void OnLateFrame() override;
    void LayFloorAndFrame();
    Shown& Add(BoardId id, std::string name, std::string_view picture, int order, Vec2 position);
    void AddTile(const Tile& tile);
    void Follow(Shown& piece, Vec2 position, int column);
    Routine RaiseFlag(Ref<Animator> animator, std::string flag, float seconds);
    Shown* ShownOf(BoardId id);

    Backdrops backdrops;
    const BoardGrids* grids = nullptr;
    std::unordered_map<BoardId, Shown> shown;
    BoardId pressed = BoardId::none;
    std::vector<float> columnTops;  ///< height of each column's highest cell, above which new pieces fade in
    Ref<Object> stage, effects, backdrop, panelDarkening, itmeSelection;
};

}  // namespace brisk
