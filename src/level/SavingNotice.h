#pragma once

#include "level/views/LevelHud.h"
#include "state/SavingWatch.h"
#include "state/views/NoticeView.h"

namespace brisk {

class Board;

/// Tells a player in a level how saving goes. The bad news comes between turns and holds play up, the level's clock
/// too, until it has been read; the good news crosses the board on the ribbon and asks for nothing.
class LevelSavingNotice final : public Component, public SavingNotices {
public:
    LevelSavingNotice(NoticeView notice, LevelHud hud, Object& popups)
        : notice(std::move(notice)), hud(std::move(hud)), popups(popups) {}

    bool TellSavingFails() override;
    bool TellSavingWorks() override;

private:
    void OnFirstRun() override;
    void Close();
    /// The player may move, is not being shown a move, and no popup is up.
    bool IsPlayWaiting() const;

    NoticeView notice;
    LevelHud hud;
    Ref<Object> popups;
    Ref<Board> board;
};

}  // namespace brisk
