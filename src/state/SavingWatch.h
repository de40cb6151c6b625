#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "state/GameData.h"

namespace brisk {

/// How the scene in sight tells the player whether their progress reaches the disk.
class SavingNotices {
public:
    virtual ~SavingNotices() = default;

    /// Each shows its news and answers true, or answers false while a notice would get in the way of what is on the
    /// screen: it is asked again a moment later.
    virtual bool TellSavingFails() = 0;
    virtual bool TellSavingWorks() = 0;
};

/// Lives beside the record's owner and hears from its writes: the player hears once that saving fails, and once that
/// it works again, wherever they are. Between two pieces of news it does nothing at all.
class SavingWatch final : public Component, public SavingListener {
public:
    /// The scene that has just come into sight tells from now on. Once it is gone, the one before it tells again.
    void Listen(Ref<SavingNotices> teller);
    /// Something is still to be told.
    bool HasNews() const { return telling.IsRunning(); }

private:
    void OnFirstRun() override;
    void SavingChanged() override;
    /// Asks the teller until it has told, or until there is nothing left to tell.
    Routine Tell();
    SavingNotices* Teller();

    Ref<GameData> gameData;
    std::vector<Ref<SavingNotices>> tellers;
    RoutineHandle telling;
    bool toldItFails = false;
};

/// Makes the teller heard, where there is a watch.
void ListenForSaving(const Component& anyComponent, Ref<SavingNotices> teller);

}  // namespace brisk
