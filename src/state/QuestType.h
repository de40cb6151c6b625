#pragma once

namespace brisk {

/// What a quest counts. A quest's tag is the name of its type.
enum class QuestType {
    AllDoneDaily,
    LevelDaily,
    MergeDaily,
    TreasuryDaily,
    BuyItemDaily,
    BuyEggDaily,
    SleepDaily,
    Level,
    Crystal,
    Door,
    Facebook,
    Instagram,
};

}  // namespace brisk
