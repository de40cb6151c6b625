/*
 * Merges creatures of one tag into the next of their family, as a scene played by a single
 * routine. NewCreatureAnimation checks and starts it; the group is frozen, staged, walked into a
 * glow and converted, and the newborn bow and go to their tiles. `creatureMerge` holds the
 * progress: `merging` has the old ones until the conversion, `born` the new ones after it.
 * CutCreatureMergeShort reads from these how far the scene came, so a step has to empty its list
 * as it uses it.
 */
#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "castle/creatures/rules/CreatureRules.h"
#include "castle/creatures/views/CreatureEffects.h"
#include "castle/views/CastleEffects.h"
#include "platform/engine/Animator.h"
#include "platform/services/Log.h"
#include "state/ContentTables.h"
#include "state/GameData.h"
#include "state/UISoundManager.h"

namespace brisk {
namespace {

constexpr TileCastle gatheringTile{29, 38};
/// Where the merging creatures stand, from the middle of the gathering.
constexpr Vec2 gatheringPlaces[bonusMerge] = {{-50, 20}, {50, 20}, {0, -60}, {70, -25}, {-70, -25}};
constexpr float showTime = 3.8f, showCameraSize = 160;
/// The camera looks at their faces, not at their feet.
constexpr Vec2 eyeLevel{0, 46};

/// Seconds for which the newborn are shown off after the camera's effect, and the last of them, in which the stage
/// fades.
constexpr float bowTime = 3.1f, dimTime = 0.9f;

void PutOnStage(CreatureInCastle& body, Vec2 position, Vec2 centre) {
    body.object().SetPosition(position);
    // Facing compares the centre with where the body is now, so the position is set first.
    body.RotateToDirection(centre.x);
    body.view.SetOrder(castleOrder::onStage);
    body.UpdateOrderInLayer();
    body.view.Play(Motion::cheer);
}

}  // namespace

// This number, not the raw count, sizes the group, and it must not exceed `bonusMerge`, since
// GatherOnStage indexes `gatheringPlaces` by place in the group.
int BoardCastle::CreatureMatchCounter(std::string_view tag) const {
    return MergeCountOf(static_cast<int>(std::ranges::count(creatures, tag, &Creature::creatureTag)));
}

std::string BoardCastle::GetNextCreatureTag(const std::string& tag) const {
    const Tags* family = families.CreatureFamilyOf(tag);
    if (!family) family = &families.superEggTags;
    const auto found = std::ranges::find(*family, tag);
    if (found == family->end()) log().Error("Tag not found = " + tag);
    // In a family a, b, c, the tag b gives c, while c, being last, gives c again; an unknown tag
    // also comes back unchanged. CanMergeCreatures takes an unchanged tag to mean that there is
    // nothing to merge into.
    return family->end() - found > 1 ? found[1] : tag;
}

bool BoardCastle::CanMergeCreatures(const std::string& tag) const {
    return CreatureMatchCounter(tag) >= smallestMerge && GetNextCreatureTag(tag) != tag;
}

void BoardCastle::NewCreatureAnimation(std::shared_ptr<Creature> creature) {
    // One scene at a time, and only for a creature that is still on the list.
    if (IsMergingCreatures() || std::ranges::count(creatures, creature) == 0) return;
    if (!CanMergeCreatures(creature->creatureTag)) return;
    creatureMerge.scene = StartRoutine(NewCreatureAnimationCo(std::move(creature)));
}

Creatures BoardCastle::PrepareCreaturesToMerge(const std::shared_ptr<Creature>& creature) {
    const int count = CreatureMatchCounter(creature->creatureTag);
    // The chosen creature comes first and so leads in WalkIntoGlow. With a count of 5 and seven of
    // the tag, the first four others join it.
    Creatures group{creature};
    for (const auto& other : creatures) {
        if (std::ssize(group) < count && other != creature && other->creatureTag == creature->creatureTag) {
            group.push_back(other);
        }
    }
    // Counted before the loop below, which clears `isSleeping`.
    const int sleepers = static_cast<int>(std::ranges::count(group, true, &Creature::isSleeping));
    for (const auto& member : group) PrepareCreatureForMerge(*member);
    if (sleepers > 0) DeductSleepingTimer(sleepers);
    return group;
}

void BoardCastle::PrepareCreatureForMerge(Creature& creature) {
    CreateCreateFromHouse(creature);
    creature.isSleeping = false;
    CreatureInCastle& body = *creature.creatureInCastle;
    // Should the scene be cut short by a quit, the creature is saved as it was.
    creature.savedTile = body.tile;
    creature.savedActionPoints = body.actionPoints;
    body.weights = {};
    body.actionPoints = 1;
    body.Freeze();
    // What it carries would go with it.
    body.PutDownLoad();
    body.view.Reset();
    PlayPortalFX(object(), body.object().Position());
}

Routine BoardCastle::NewCreatureAnimationCo(std::shared_ptr<Creature> creature) {
    // `group` refers to the shared list, so the exchange below empties `creatureMerge.merging`
    // too. From then on a cut no longer converts anything.
    Creatures& group = creatureMerge.merging = PrepareCreaturesToMerge(creature);
    panels->BackButton();
    creatureHouse->view.hitPointBar.root->Hide();

    TileCastle middle = gatheringTile;
    if (families.IsEgg(GetNextCreatureTag(creature->creatureTag))) middle = FindEmptyPlaceOnAllBoard().value_or(middle);
    const Vec2 centre = TilePosition(middle);
    cinematics->SetCameraPos(centre + eyeLevel);
    cinematics->PlayEpicEffect(showTime, centre + eyeLevel, showCameraSize);
    while (cinematics->IsWaitingForCamera()) co_await NextFrame();

    GatherOnStage(centre);
    co_await Seconds(0.5);

    uiSoundManager->CreatureAppearLoop();
    creatureMerge.glow = AddEpicSpawnFX(object(), centre, castleOrder::overStage);
    // Grows from 0 to 0.98 in fifty steps; the line after the loop makes it whole.
    for (int step = 0; step < 50; ++step) {
        creatureMerge.glow->SetScale(0.02f * static_cast<float>(step));
        co_await Seconds(0.01);
    }
    creatureMerge.glow->SetScale(1);
    co_await Seconds(0.5);

    co_await WalkIntoGlow(centre);
    co_await Seconds(0.5);
    creatureMerge.born = ConvertCreatureMatches(std::exchange(group, {}), middle);
    PresentNewCreatures(centre);
    if (panels->IsUIOpen()) {
        panels->BackButton();
        panels->OpenCreaturesPanel();
    }
    co_await Seconds(0.1);
    PutOutMergeGlow();

    while (!cinematics->IsCutsceneFinished()) co_await NextFrame();
    if (!creatureHouse->view.hitPointBar.root->IsActiveSelf()) {
        co_await Seconds(bowTime - dimTime);
        // The stage must be gone before the newborn step off it, or it would hide them.
        DimMergeStage();
        co_await Seconds(dimTime);
    }
    EndCreatureMerge();
}

void BoardCastle::GatherOnStage(Vec2 centre) {
    // Five taller ones would not fit the picture.
    constexpr float tallest = 66;
    creatureMerge.stage = AddMergeStage(object(), centre);
    for (std::size_t place = 0; place < creatureMerge.merging.size(); ++place) {
        CreatureInCastle* body = creatureMerge.merging[place]->creatureInCastle;
        if (!body) continue;
        PutOnStage(*body, centre + gatheringPlaces[place], centre);
        // A body 88 high shrinks to 0.75; one of 66 or less keeps its size.
        body->object().SetScale(std::min(tallest / body->view.bounds.max.y, 1.0f));
        body->view.Appear();
        PlayPortalFX(object(), body->object().Position(), true);
    }
}

Routine BoardCastle::WalkIntoGlow(Vec2 centre) {
    constexpr int mostSteps = 1000;
    constexpr float stride = 2.1f;
    const Creatures& group = creatureMerge.merging;
    const Ref<CreatureInCastle> leader = group.front()->creatureInCastle;
    // The leader alone decides when the walk ends, and the step limit ends it in any case. From
    // its place, about 54 away, it takes 26 strides; those at the outer places, about 74 away,
    // then still have some 20 to go.
    for (int step = 0; step < mostSteps && leader && Distance(leader->object().Position(), centre) > 1; ++step) {
        for (const auto& member : group) {
            if (CreatureInCastle* body = member->creatureInCastle) {
                body->view.Play(Motion::dash);
                body->object().SetPosition(MoveTowards(body->object().Position(), centre, stride));
            }
        }
        co_await Seconds(0.01);
    }
    for (const auto& member : group) {
        if (member->creatureInCastle) member->creatureInCastle->view.animator->SetFlag("isSleeping", true);
    }
}

Creatures BoardCastle::ConvertCreatureMatches(const Creatures& group, TileCastle tile) {
    const std::string next = GetNextCreatureTag(group.front()->creatureTag);
    const int count = static_cast<int>(group.size());
    for (const auto& member : group) {
        if (member->creatureInCastle) member->creatureInCastle->object().Destroy();
        std::erase(creatures, member);
    }

    // New creatures are expected at the end of the list, so those from this index on are the
    // newborn. If the next tag is an item, no creature is added and the result is empty.
    const auto survivors = std::ssize(creatures);
    if (Tables().creatures.TagExists(next)) {
        CreateNewCreatures(creatureHouse->tile + TileCastle{1, 1}, YieldOf(count).upgraded, next, true);
        cinematics->ShowNewCreatureName(Tr(next));
    } else {
        CreateNewMoveables(tile, count, next);
        gameData->SaveCreatures();
        cinematics->ShowNewCreatureName(Tr(Tables().moveables.GetName(next)));
    }
    uiSoundManager->CreatureAppear();
    return {creatures.begin() + survivors, creatures.end()};
}

/// The newborn take their bow in the light, and set off for their tiles when the scene is over.
void BoardCastle::PresentNewCreatures(Vec2 centre) {
    constexpr float spacing = 72, forward = 18;
    // Centres the row: one stands at 0, two at -36 and 36, three at -72, 0 and 72.
    float x = -spacing / 2 * static_cast<float>(std::ssize(creatureMerge.born) - 1);
    for (const auto& creature : creatureMerge.born) {
        CreatureInCastle& body = *creature->creatureInCastle;
        // Otherwise OnFrame would pull it from the stage to its tile.
        body.Freeze();
        PutOnStage(body, centre + Vec2(x, body.yOffset - forward), centre);
        x += spacing;
    }
    PlayBirthFX(object(), centre);
}

void BoardCastle::PutOutMergeGlow() {
    if (!creatureMerge.glow) return;
    creatureMerge.glow->Destroy();
    uiSoundManager->CreatureAppearLoop();
}

void BoardCastle::DimMergeStage() {
    // Taking the pointer out makes a second call do nothing: the scene dims the stage early, and
    // EndCreatureMerge calls this again.
    if (Object* stage = std::exchange(creatureMerge.stage, nullptr)) FadeAway(*stage);
}

void BoardCastle::EndCreatureMerge() {
    for (const auto& creature : std::exchange(creatureMerge.born, {})) {
        if (CreatureInCastle* body = creature->creatureInCastle) {
            body->view.SetOrder(castleOrder::creatures);
            // RestoreReferences writes idle, so it comes before GoToTile, which sets the state to
            // moving. Being staged did not change `tile`, so the walk leads back to it.
            body->RestoreReferences();
            body->GoToTile(body->tile);
        }
    }
    DimMergeStage();
    creatureHouse->view.hitPointBar.root->Show();
    counters->UpdateCreatureButtonBadge();
}

void BoardCastle::CutCreatureMergeShort() {
    if (!IsMergingCreatures()) return;
    creatureMerge.scene.Stop();
    // An empty list means that the conversion is done. Creatures made here are not kept in `born`,
    // as they were not frozen or staged.
    if (!creatureMerge.merging.empty()) ConvertCreatureMatches(std::exchange(creatureMerge.merging, {}), gatheringTile);
    PutOutMergeGlow();
    EndCreatureMerge();
}

}  // namespace brisk
