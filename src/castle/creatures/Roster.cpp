/*
 * Keeps the roster of owned creatures and the bodies that stand for them on the board. A roster
 * entry lasts through sleep, while its body is made on waking or loading and destroyed on falling
 * asleep. Loading runs from the saved slots through CreateCreatures to LoadCreaturesInCastle, and
 * SnapshotCreatures goes the other way. Births, loading and waking share CreateNewCreatureNear.
 * Changes to sleepers are passed on through flags in the save data, which are raised here and
 * waited on until they are lowered again.
 */
#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "castle/creatures/rules/CreatureRules.h"
#include "castle/creatures/views/CreatureEffects.h"
#include "castle/views/ItemView.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/ContentTables.h"
#include "state/GameData.h"

namespace brisk {
namespace {

constexpr std::string_view houseTimerKey = "CreaturesGlobalTimer";

}  // namespace

// Goes from tag to type in the content tables and from type to figure template, and gives null if
// either step fails.
const CreatureTemplate* BoardCastle::ChoseCreatureTypeByTag(std::string_view tag) const {
    if (!Tables().creatures.TagExists(tag)) return nullptr;
    const auto found = figureTemplates.creatures.find(Tables().creatures.GetType(tag));
    return found == figureTemplates.creatures.end() ? nullptr : &found->second;
}

// Board objects are tried before creatures, and a tag that is neither gives an empty string.
std::string BoardCastle::ChoseCreatureImageByTag(std::string_view tag) const {
    if (ChoseObjectTypeByTag(tag)) return ItemPicture(tag);
    return families.CreatureFamilyOf(tag) ? CreaturePicture(tag) : "";
}

void BoardCastle::CreateCreatures() {
    const SaveData& save = Save();
    // One slot is spread over several parallel arrays, which must be at least as long as
    // `creatureTag`. Slots without a tag are skipped, so roster positions need not match slot
    // numbers.
    for (std::size_t slot = 0; slot < save.creatureTag.size(); ++slot) {
        if (!HasText(save.creatureTag[slot])) continue;
        creatures.push_back(
            std::make_shared<Creature>(Creature{.creatureTag = *save.creatureTag[slot],
                                                .isSleeping = save.creatureSleeping[slot],
                                                .savedTile = {save.creatureColumn[slot], save.creatureRow[slot]},
                                                .savedActionPoints = save.creatureActionPoints[slot]}));
    }

    // Settled now, since the next snapshot moves `saveTime` on.
    const bool areRested =
        services().clock.Now() - save.saveTime > std::chrono::minutes(MaxSleepingMinutes(CountSleepingCreatures()));
    // The refill covers sleepers too, and it has to come before the loading routine, which copies
    // these points into the bodies.
    if (areRested) {
        for (const auto& creature : creatures) {
            creature->savedActionPoints = Tables().creatures.GetActionPoints(creature->creatureTag);
        }
    }
    // The routine takes the list by value, so its copy holds on to these entries while the roster
    // itself may change.
    StartRoutine(LoadCreaturesInCastle(creatures));
}

Routine BoardCastle::LoadCreaturesInCastle(Creatures restored) {
    // At 0.1 s a turn this waits 10 s at most for the house to know its time, then goes on without
    // it. With no house there is no wait.
    constexpr int mostWaits = 100;
    for (int waits = 0; waits < mostWaits && creatureHouse && !creatureHouse->creaturesGlobalTime; ++waits) {
        co_await Seconds(0.1);
    }
    // A merge may have taken some out of the roster meanwhile.
    std::unordered_set<const Creature*> owned;
    // Gathered after the wait, and nothing below suspends, so the set stays true for the whole
    // loop. Comparing addresses works because `restored` still holds every entry it was given.
    for (const auto& creature : creatures) owned.insert(creature.get());
    // Creatures saved at the same place would repeat the same long search, so they share its
    // progress. It is dropped after the loop, because tiles may come free later and a search must
    // then start afresh.
    rosterSearches.emplace();
    for (const auto& creature : restored) {
        if (!creature->isSleeping && !creature->creatureInCastle && owned.contains(creature.get())) {
            CreatureInCastle* body = CreateNewCreatureNear(creature->savedTile, *creature, false);
            if (body) body->actionPoints = creature->savedActionPoints;
        }
        // Set for sleepers and merged ones as well, which get no body here.
        creature->creatureLoaded = true;
    }
    rosterSearches.reset();
}

// The first request for a point creates progress that starts at zero. Outside the loading loop the
// result is null, and a search begins from scratch.
SearchProgress* BoardCastle::ProgressOfSearchesFrom(Vec2 point) {
    return rosterSearches ? &(*rosterSearches)[{point.x, point.y}] : nullptr;
}

std::optional<std::vector<SavedCreature>> BoardCastle::SnapshotCreatures() const {
    // No value means that there is nothing to go by yet, which a caller can tell from an empty
    // roster.
    if (!isBuilt) return std::nullopt;
    std::vector<SavedCreature> saved;
    for (const auto& creature : creatures) {
        // A body on its way into the merge has been emptied for the scene.
        const bool isMerging = std::ranges::count(creatureMerge.merging, creature) > 0;
        const CreatureInCastle* body = isMerging ? nullptr : creature->creatureInCastle.Get();
        // A living body has the newer facts: if it stands at {12, 7} with 3 points and the entry
        // says {10, 7} and 5, the former are saved.
        const TileCastle tile = body ? body->tile : creature->savedTile;
        const int energy = body ? body->actionPoints : creature->savedActionPoints;
        saved.push_back(creature->isSleeping
                            ? SavedCreature{creature->creatureTag, true}
                            : SavedCreature{creature->creatureTag, false, tile.column, tile.row, energy});
    }
    return saved;
}

CreatureInCastle* BoardCastle::CreateNewCreatureNear(TileCastle tile, Creature& creature, bool isAddingScore) {
    const std::string& tag = creature.creatureTag;
    const CreatureTemplate* kind = ChoseCreatureTypeByTag(tag);
    if (!kind) {
        log().Error("Tag not found = " + tag);
        return nullptr;
    }
    // A creature whose room is not open would start out of reach, so it begins at the house, or at
    // the first room's anchor when there is no house. Everything below uses the replaced tile.
    if (StateAt(tile) < RoomState::open) tile = creatureHouse ? creatureHouse->tile : RoomBlock(0).anchor;

    const Vec2 position = TilePosition(tile);
    Object& root = object().AddChild(fmt::format("{}( {}, {} )", tag, tile.column, tile.row), position);
    root.SetTag(tag);
    auto& body = root.Add<CreatureInCastle>(*this, Tables().creatures.Get(tag), *kind, tile);
    creature.creatureInCastle = body;
    body.FindEmptySlot();
    body.view.Appear();
    // Bodies can be made while the board is inactive, and such a one must not start acting.
    if (!isActive) body.Freeze();

    // Only births ask for score; loading and waking would otherwise pay for the same creature
    // again.
    if (isAddingScore) AddScoreFromCreature(position, body);
    PlayPortalFX(object(), position);
    return &body;
}

void BoardCastle::AddScoreFromCreature(Vec2 point, const CreatureInCastle& body) {
    // The mana comes a moment after the creature, when no other write may be on its way.
    DeliverAfter(1.1f, [this, score = body.score, point] {
        AddScore(score, point);
        gameData->SaveData();
    });
}

void BoardCastle::CreateNewCreatures(TileCastle tile, int newItems, const std::string& tag, bool noDelay) {
    if (!ChoseCreatureTypeByTag(tag)) return log().Error("Tag not found = " + tag);
    // Everything is captured by value because the call may come half a second later, when the
    // caller's `tag` may no longer exist.
    const auto create = [=, this] {
        for (int i = 0; i < newItems; ++i) {
            // Kept as a shared pointer of its own rather than a reference into the list, which
            // would dangle if the list grew.
            const auto creature = creatures.emplace_back(std::make_shared<Creature>(Creature{.creatureTag = tag}));
            CreateNewCreatureNear(tile, *creature, true);
            creature->creatureLoaded = true;
            cinematics->OnCreatureBorn(*creature);
        }
        PlayHatchFX(object(), TilePosition(tile));
        counters->UpdateCreatureButtonBadge();
        // One save for the batch, after the last creature has joined the roster.
        gameData->SaveCreatures();
        collection->TryAddTagInCollection(tag);
    };
    noDelay ? create() : DeliverAfter(0.5f, create);
}

void BoardCastle::CreateCreateFromHouse(Creature& creature) {
    // A creature that already has a body is left alone, so it cannot appear twice. The house must
    // exist here.
    if (!creature.creatureInCastle) CreateNewCreatureNear(creatureHouse->tile, creature, false);
}

void BoardCastle::GoToSleep(CreatureInCastle& body) {
    const auto owner = std::ranges::find_if(creatures, [&](const auto& one) { return one->creatureInCastle == &body; });
    if (owner == creatures.end()) return;
    (*owner)->isSleeping = true;
    PlayVanishFX(object(), body.object().Position());
    body.object().Destroy();
    gameData->SaveCreatures();
    RemindOfSleepers();

    Preferences& preferences = services().preferences;
    // "EMPTY" is turned into "CLAIMED" and the save flag stays untouched; with other values the
    // flag is raised and written out.
    if (preferences.GetString(houseTimerKey) == "EMPTY") {
        preferences.SetString(houseTimerKey, "CLAIMED");
    } else {
        Save().addSleepingCreature = true;
        gameData->SaveData();
    }
    if (isActive) CheckAllCreaturesSleep();
}

void BoardCastle::RemindOfSleepers() {
    if (!gameData->NotificationsGranted()) return;
    // The old reminder goes first, because its time was worked out for another number of sleepers.
    // Minutes become seconds here, so 90 give 5400.
    gameData->CancelNotification(Reminder::sleep);
    gameData->SetNotification(Reminder::sleep, 60 * MaxSleepingMinutes(CountSleepingCreatures()));
}

int BoardCastle::CountSleepingCreatures() const {
    return static_cast<int>(std::ranges::count(creatures, true, &Creature::isSleeping));
}

bool BoardCastle::IsAllCreaturesAsleep() const {
    // Looks for bodies rather than sleep marks, and an empty roster counts as asleep.
    return std::ranges::none_of(creatures, [](const auto& creature) { return creature->creatureInCastle != nullptr; });
}

void BoardCastle::CheckAllCreaturesSleep() {
    if (!IsAllCreaturesAsleep()) return;
    ShowCreaturesAsleepText();
    quests->IncrementDailyQuest(QuestType::SleepDaily);
}

bool BoardCastle::AvailableCreatureWithEnergyExists() const {
    return std::ranges::any_of(creatures, [](const auto& creature) {
        const CreatureInCastle* body = creature->creatureInCastle;
        // Energy alone is not enough: a creature busy in another state than these two cannot be
        // called on now.
        return body && body->actionPoints > 0 &&
               (body->creatureState == CreatureState::waiting || body->creatureState == CreatureState::moving);
    });
}

void BoardCastle::WakeUpCreatureButton(std::shared_ptr<Creature> creature) {
    // Remembered here for WakeUpCreatureForGems, which runs at once when waking is free and
    // otherwise after the offer.
    creatureToWakeUp = std::move(creature);
    if (IsWakingFree(Save().tutorialStep)) return WakeUpCreatureForGems();
    const std::string& tag = creatureToWakeUp->creatureTag;
    panels->OpenWakeUpPopup(WakeUpPrice(Tables().creatures.GetLevel(tag)), ChoseCreatureImageByTag(tag));
}

void BoardCastle::WakeUpCreatureForGems() {
    // Its sleep may have run out while the offer was open.
    if (!creatureToWakeUp || !creatureToWakeUp->isSleeping) return;
    SaveData& save = Save();
    const int level = Tables().creatures.GetLevel(creatureToWakeUp->creatureTag);
    // Worked out again rather than taken from the popup. At level 2 it is 3 * 2 + 7 = 13 gems: 12
    // are turned away with nothing deducted, and 13 leave 0.
    const int price = IsWakingFree(save.tutorialStep) ? 0 : WakeUpPrice(level);
    if (save.hardCurrency < price) {
        panels->BackButton();
        panels->CoinsButton();
        return ShowNotEnoughGemsText();
    }
    save.removeSleepingCreature = true;
    save.hardCurrency -= price;
    WakeUpCreature();
    gameData->SaveCreatures();
    counters->UpdateCurrencyNumber();
}

void BoardCastle::WakeUpCreature() {
    // Takes no payment; that is settled by the caller.
    if (creatureToWakeUp) creatureHouse->WakeUpCreature(creatureToWakeUp);
}

void BoardCastle::DeductSleepingTimer(int timesToDeduct) { StartRoutine(DeductSleepingTimerCo(timesToDeduct)); }

Routine BoardCastle::DeductSleepingTimerCo(int timesToDeduct) {
    for (int time = 0; time < timesToDeduct; ++time) {
        // The flag holds one request at a time. Each round raises it and waits until it has been
        // lowered, so two deductions are handled one after the other instead of melting into one.
        Save().removeSleepingCreature = true;
        while (Save().removeSleepingCreature) co_await NextFrame();
    }
    while (Save().removeSleepingCreature) co_await NextFrame();
    // Raised once more when nobody is left asleep, and this time not waited for.
    if (CountSleepingCreatures() == 0) Save().removeSleepingCreature = true;
    RemindOfSleepers();
}

void BoardCastle::StopCreatures() {
    // The merge goes first, so that the loop meets the creatures as they are after it.
    CutCreatureMergeShort();
    for (const auto& creature : creatures) {
        CreatureInCastle* body = creature->creatureInCastle;
        if (!body) continue;
        body->Freeze();
        // A tired creature that still carries something stays awake with its load. GoToSleep marks
        // the entry without removing it, so the loop may go on.
        if (body->actionPoints <= 0 && !body->IsCarrying()) GoToSleep(*body);
    }
}

void BoardCastle::RestoreCreatures() {
    for (const auto& creature : creatures) {
        if (creature->creatureInCastle) creature->creatureInCastle->RestoreReferences();
    }
}

}  // namespace brisk
