#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "castle/views/ItemView.h"
#include "state/GameData.h"

namespace brisk {

void BoardCastle::CreateCreatures() {
    const SaveData& save = Save();
    for (std::size_t slot = 0; slot < save.creatureTag.size(); ++slot) {
        if (!HasText(save.creatureTag[slot])) continue;
        creatures.push_back(
            std::make_shared<Creature>(*save.creatureTag[slot], save.creatureSleeping[slot], nullptr, true));
    }
}

void BoardCastle::CreateNewCreatures(TileCastle /*tile*/, int newItems, const std::string& tag, bool noDelay) {
    const auto create = [=, this] {
        for (int i = 0; i < newItems; ++i) creatures.push_back(std::make_shared<Creature>(tag, false, nullptr, true));
        counters->UpdateCreatureButtonBadge();
        gameData->SaveCreatures();
        collection->TryAddTagInCollection(tag);
    };
    noDelay ? create() : DeliverAfter(0.5f, create);
}

int BoardCastle::CountSleepingCreatures() const {
    return static_cast<int>(
        std::ranges::count_if(creatures, [](const auto& creature) { return creature->isSleeping; }));
}

std::string BoardCastle::ChoseCreatureImageByTag(std::string_view tag) const {
    if (ChoseObjectTypeByTag(tag)) return ItemPicture(tag);
    return families.CreatureFamilyOf(tag) ? "creatures/" + std::string(tag) : "";
}

std::optional<std::vector<SavedCreature>> BoardCastle::SnapshotCreatures() const {
    if (!isBuilt) return std::nullopt;
    std::vector<SavedCreature> saved;
    for (const auto& creature : creatures)
        saved.push_back({.tag = creature->creatureTag, .isSleeping = creature->isSleeping});
    return saved;
}

void BoardCastle::CreateCreateFromHouse(Creature& /*creature*/) {}
void BoardCastle::WakeUpCreatureForGems() {}
void BoardCastle::WakeUpCreature() {}
void BoardCastle::SetUpNPCs() {}
void BoardCastle::StopCreatures() {}
void BoardCastle::RestoreCreatures() {}

}  // namespace brisk
