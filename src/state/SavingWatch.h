#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace brisk {

class GameData;

/// How the scene in sight tells the player whether their progress reaches the disk.
class SavingNotices {
public:
    virtual ~SavingNotices() = default;

    /// Each shows its news and answers true, or answers false while a notice would get in the way of what is on the
    /// screen: it is asked again a moment later.
    virtual bool TellSavingFails() = 0;
    virtual bool TellSavingWorks() = 0;
};

/// Lives beside the record's owner and watches its writes: the player hears once that saving fails, and once that it
/// works again, wherever they are.
class SavingWatch final : public Component {
public:
    /// The scene that has just come into sight tells from now on. Once it is gone, the one before it tells again.
    void Listen(Ref<SavingNotices> teller);

private:
    void OnFirstRun() override;
    Routine Watch();
    SavingNotices* Teller();

    Ref<GameData> gameData;
    std::vector<Ref<SavingNotices>> tellers;
    bool toldItFails = false;
};

/// Makes the teller heard, where there is a watch.
void ListenForSaving(const Component& anyComponent, Ref<SavingNotices> teller);

}  // namespace brisk
