#pragma once

#include <utility>

#include "level/rules/Matching.h"
#include "platform/engine/Component.h"

namespace brisk {

class Board;
class BoardView;
class CameraControler;
class SoundManager;

/// Marks what a turn destroys: the lines that it finds, and whatever the power-ups' blasts reach.
class FindMatches final : public Component {
public:
    static constexpr std::string_view objectTag = "FindMatches";

    void FindAllMatches();
    /// Scans, then tells whether any piece is marked.
    bool MatchesOnBoard();
    /// Hands over what the scans have found, and forgets it.
    MatchLists TakeLists() { return std::exchange(lists, {}); }

    /// Sets a power-up off, unless it is spent. A colour bomb takes the pieces of `color`.
    void SetOff(Dot& powerUp, Piece color);
    /// The blast of an area power-up, without one.
    void BlastArea(Cell cell);
    /// One hit, at once, on every cell that a power-up of this kind would reach from there.
    void HitBlastCells(Piece kind, Cell centre);
    /// Ends when no blast is on its way any more, however long their chain, so that the turn destroys all they mark.
    Routine WaitForBlasts();

private:
    void OnFirstRun() override;

    Routine Blast(Piece kind, Cell cell, BoardId powerUp);
    void TakeColor(Dot& bomb, Piece color);
    void PlayBlastSound(Piece kind);

    MatchLists lists;
    int runningBlasts = 0;

    Ref<Board> board;
    Ref<BoardView> view;
    Ref<CameraControler> cameraControler;
    Ref<SoundManager> soundManager;
};

}  // namespace brisk
