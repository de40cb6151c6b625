/*
 * Sets up castles with chosen creatures and gives tests the gestures to handle them. BeginWith
 * stores the creatures and starts the board; after that Body finds a figure by its number, Reach
 * turns it into a screen point, and the dragging and waiting helpers build on those two. A hook
 * after each frame keeps the creatures idle while areLazy is set.
 */
#pragma once

#include "castle/CastleGame.h"
#include "castle/ClickableInCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "drive/LevelBot.h"
#include "platform/engine/Collider.h"
#include "platform/services/Clock.h"

namespace brisk {

/// A castle whose creatures stay where they are until they are told otherwise.
struct CreatureGame : CastleGame {
    static constexpr TileCastle ruinTile{37, 29}, boxTile{33, 32};

    static SavedCreature Awake(std::string tag, int energy = 3) { return {std::move(tag), false, 36, 27, energy}; }
    static SavedCreature Asleep(std::string tag) { return {std::move(tag), true}; }
    static SavedItem Ruin() { return {"Castle_Ruins_03", ruinTile.column, ruinTile.row}; }

    CreatureGame() {
        // The weights are written again after each frame, so creatures that arrive later are held
        // too. Naming statWait alone puts the other weights back to their defaults. With no
        // castle, as may be the case in a level, there is nothing to do.
        game.afterFrame = [this] {
            const auto* castle = game.engine().FindAny<BoardCastle>();
            if (!castle || !areLazy) return;
            for (const auto& creature : castle->creatures) {
                if (creature->creatureInCastle) creature->creatureInCastle->weights = {.statWait = 10};
            }
        };
    }

    void BeginWith(const std::vector<SavedCreature>& creatures, const std::vector<SavedItem>& items = {}) {
        // The creatures must be in the save before Begin starts the castle from it.
        StoreCreatures(save(), creatures);
        Begin(items);
        game.Wait(3);
    }

    // A number with no creature throws instead of reading past the list.
    CreatureInCastle& Body(int number = 0) const { return *board().creatures.at(number)->creatureInCastle; }

    Tags Roster() const {
        Tags tags;
        for (const auto& creature : board().creatures) tags.push_back(creature->creatureTag);
        // Sorted, so that tests can compare tags whatever order the creatures came in.
        std::ranges::sort(tags);
        return tags;
    }

    /// Where a finger finds the figure, once the view has been panned to it.
    Vec2 Reach(const Object& figure) {
        // The pan and the wait come first, because the screen point depends on where the camera
        // ends up.
        PanTo(game, figure.Position());
        game.Wait(0.5);
        return game.ToScreen(figure.Get<Collider>()->Centre());
    }

    void DragCreature(int number, TileCastle to) {
        const Vec2 from = Reach(Body(number).object());
        game.Drag(from, TilePoint(game, to));
    }

    bool Becomes(CreatureState state, int number = 0) {
        // The body is looked up afresh at each check, not held across the wait. If the state does
        // not come within 20, the result is false.
        return game.WaitUntil([=, this] { return Body(number).creatureState == state; }, 20);
    }

    /// The first creature is set down near the furniture generator, sent to it, and comes away with a box.
    bool FetchABox(TileCastle near = {35, 27}) {
        DragCreature(0, near);
        DoubleTapTile(game, boxTile);
        return Becomes(CreatureState::carrying);
    }

    void Use(std::string_view button) {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(game.WaitUntil([&] { return game.FindTouchable(button); }, 10)) << button;
        game.Tap(button);
        game.Wait(0.5);
    }

    void PlayALevel() {
        EnterLevel(game, 101);
        LevelBot(game).PlayLevel();
        game.Wait(4);
    }

    // Set to false, it stops the hook from writing weights, but those already written stay until
    // something else changes them.
    bool areLazy = true;
};

}  // namespace brisk
