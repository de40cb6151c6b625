/*
 * Plays at random by making one gesture after another, each followed by a pause, until the
 * engine's unscaled clock passes the end. One roll picks the gesture, and helpers pick where it
 * lands: anywhere on the screen, near an object of the castle, or on a button. The gestures and
 * their places are drawn from the one seeded generator, so adding, dropping or reordering a draw
 * changes everything that follows for a given seed.
 */
#include "drive/Monkey.h"

#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "drive/CastleTouches.h"
#include "drive/Harness.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"

namespace brisk {

void Monkey::Play(double seconds) {
    // The clock is read only between gestures, so play runs over by up to one gesture and its
    // pause.
    const double end = game.engine().UnscaledTime() + seconds;
    while (game.engine().UnscaledTime() < end) Fidget();
}

void Monkey::Fidget() {
    // The limits below add up: a roll from 30 to 47 is a single tap, one from 48 to 57 a double
    // tap.
    const int roll = chance.Range(0, 100);
    if (roll < 30) {
        const Vec2 point = SomeButton().value_or(Anywhere());
        game.Tap(point);
        if (roll < 6) game.Tap(point);
    } else if (roll < 48) {
        game.Tap(Somewhere());
    } else if (roll < 58) {
        game.DoubleTap(Somewhere());
    } else if (roll < 72) {
        const Vec2 from = Somewhere();
        game.Drag(from, from + Direction(90.0f * static_cast<float>(chance.Range(0, 4))) * 90.0f, 0.1);
    } else if (roll < 80) {
        // The start is drawn in a statement of its own, since C++ leaves the order of a call's
        // arguments open and the same seed must give the same drag.
        const Vec2 from = Somewhere();
        game.Drag(from, Somewhere());
    } else if (roll < 90) {
        DragOntoItsLike();
    } else if (roll < 94) {
        InterruptedDrag();
    } else if (roll < 97) {
        const Vec2 centre = Anywhere();
        game.Pinch(centre, chance.Range(-400.0f, 400.0f));
    } else if (roll < 99) {
        game.PressBack();
    } else {
        game.Away(chance.Range(1, 4000));
    }
    // Mostly too quick for the game to have finished what the last gesture began.
    game.Wait(chance.Value() < 0.1f ? 2 : chance.Range(0.0f, 0.3f));
}

Vec2 Monkey::Anywhere() {
    const float across = chance.Value();
    return Vec2{across, chance.Value()} * game.engine().ScreenSize();
}

Vec2 Monkey::Somewhere() {
    const Camera* camera = game.engine().MainCamera();
    const Vec2 point = Anywhere();
    // Some touches stay blind even when there is a camera, so empty floor is tried too.
    if (!camera || chance.Value() < 0.3f) return point;
    const auto near = game.engine().OverlapCircle(camera->ScreenToWorld(point), 200, camera->object().Layer());
    if (near.empty()) return point;
    // The object found may have its middle beyond the edge, so the point is brought back onto the
    // screen.
    return Rect{{}, game.engine().ScreenSize()}.Clamp(game.ToScreen(near.front()->Position()));
}

std::optional<Vec2> Monkey::SomeButton() {
    const std::vector<std::string> names = game.Buttons();
    if (names.empty()) return std::nullopt;
    return game.FindTouchable(chance.Pick(names))->Position();
}

void Monkey::DragOntoItsLike() {
    const auto* board = game.engine().Find<BoardCastle>();
    if (!board || !board->isBuilt || !board->isActive) return;
    const Rect screen{{}, game.engine().ScreenSize()};
    BoardCastle::ItemGroup items = board->GetMoveabalesInUnlockedRooms();
    std::erase_if(items, [&](const auto* item) { return !screen.Contains(TilePoint(game, item->tile)); });
    chance.Shuffle(items);
    // The search runs from the back, so the front item meets itself last. With no twin in sight it
    // is dragged onto its own tile, and with no items at all the test is never called.
    const auto twin = std::find_if(items.rbegin(), items.rend(),
                                   [&](const auto* item) { return item->Tag() == items.front()->Tag(); });
    if (twin != items.rend()) game.Drag(TilePoint(game, items.front()->tile), TilePoint(game, (*twin)->tile));
}

void Monkey::InterruptedDrag() {
    constexpr int kSecondFinger = 1;
    Engine& engine = game.engine();
    game.Press(Somewhere());
    game.MoveTo(Somewhere());
    if (chance.Value() < 0.5f) {
        engine.SetFocused(false);
        game.Wait(0.2);
        engine.SetFocused(true);
        return;
    }
    const Vec2 other = SomeButton().value_or(Anywhere());
    // The second finger comes down while the first is held and lifts after it, so the two touches
    // overlap.
    engine.input().Press(kSecondFinger, other);
    game.MoveTo(Somewhere());
    game.Release();
    engine.input().Release(kSecondFinger, other);
    game.Frame();
}

}  // namespace brisk
