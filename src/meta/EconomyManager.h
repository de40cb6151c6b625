#pragma once

#include "platform/engine/Component.h"

namespace brisk {

class BoardCastle;
class GameData;
class GameStartManager;
struct ContentTables;
struct SaveData;

/// What the economy's components share: the way to the record, the controller and the board. All of it works from the
/// moment of creation, because the board fills a new game's quests and prices before anything here has first run.
class EconomyManager : public Component {
protected:
    /// One of the components that last as long as the run.
    template <class T>
    T& Require() const {
        return *Ref<T>(FindAny<T>());
    }
    GameData& gameData() const;
    SaveData& record() const;
    const ContentTables& tables() const;
    GameStartManager& controller() const;
    BoardCastle& board() const;

    void PlayButtonSound() const;
    /// Shows a popup that covers the castle and takes the settings button's place.
    void OpenPopup(Object& popup) const;
    /// Does nothing, and so leaves another popup's claim on the screen alone, when this one is not shown.
    void ClosePopup(Object& popup) const;
    /// False from the moment the curtain starts to close for a level until the board is awake again.
    bool IsCastleShown() const;
    /// The castle is shown, and no panel, hint or cut-scene has the player's attention.
    bool IsScreenFree() const;
};

}  // namespace brisk
