/*
 * Checks the engine's rules of order, lifetime, waiting and input. Probes carry hooks that write a
 * word into one shared list, and a test then compares the list with the order it expects. Time
 * passes only in frames, run through the harness or by engine.Frame, so waits take simulated
 * seconds. What a test holds across a destruction is a Ref, which turns empty when its target
 * goes.
 */
#include <gmock/gmock.h>

#include "platform/Probe.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Input.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EngineTest : public testing::Test {
protected:
    Probe& AddProbe() { return engine.Create("Probe").Add<Probe>(); }
    std::function<void()> Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    // The event is taken by value because the routine outlives the call that starts it; a
    // reference to a temporary string would be dead by the first resumption.
    Routine NoteAfter(double seconds, std::string event, int times = 1) {
        for (; times > 0; --times) {
            co_await Seconds(seconds);
            events.push_back(event);
        }
    }

    // Declared before the game and so destroyed after it: a hook that runs while the game is taken
    // down still finds the list.
    std::vector<std::string> events;
    Harness game{EmptyStage()};
    Engine& engine = game.engine();
};

TEST_F(EngineTest, AFrameKeepsItsOrderAndScenesAreWholeBeforeAnythingIsTold) {
    Probe& old = AddProbe();
    old.firstRun = Note("first run");
    old.frame = [&] {
        events.push_back(engine.input().PointerDown() ? "step, pressed" : "step");
        // Asked for in the middle of a frame, but the change waits: the old scene's routines and
        // late step still run before it is destroyed.
        engine.LoadScene("Next");
    };
    old.lateFrame = Note("late step");
    old.destroy = Note("destroyed");
    old.StartRoutine(NoteAfter(0.01, "routine"));
    const Ref<Probe> survivor = AddProbe();
    survivor->object().Survive();
    engine.DefineScene("Next", [&](Engine&) {
        Probe& first = AddProbe();
        // The second object is made after this one, so seeing it here shows that creation is told
        // only when the whole scene stands.
        first.create = [&] { events.push_back(engine.FindByTag("Second") ? "created, sees second" : "created alone"); };
        first.firstRun = Note("first of two");
        Probe& second = AddProbe();
        second.object().SetTag("Second");
        second.firstRun = Note("second of two");
    });

    game.Press({10, 10});
    game.Frame();

    EXPECT_THAT(events, ElementsAre("first run", "step, pressed", "routine", "late step", "destroyed",
                                    "created, sees second", "first of two", "second of two"));
    EXPECT_TRUE(survivor);
}

TEST_F(EngineTest, WaitsAddUpExactlyAtAnyFrameRate) {
    for (const int framesPerSecond : {10, 30, 50, 200}) {
        const double start = engine.Time();
        events.clear();
        Probe& probe = AddProbe();
        probe.StartRoutine(NoteAfter(0.01f, "tick", 60));
        // Due between the 59th tick, at 0.59, and the 60th, at 0.60. At 10 frames a second all
        // three fall within one frame, so they must run by the time they are due and not by which
        // routine started first.
        probe.StartRoutine(NoteAfter(0.595, "between"));
        while (events.size() < 61) engine.Frame(1.0 / framesPerSecond);
        EXPECT_EQ(events[59], "between");
        // The last tick comes at 0.6 at the earliest and at most one frame later: between 0.6 and
        // 0.7 at 10 frames a second.
        EXPECT_NEAR(engine.Time() - start, 0.6 + 0.5 / framesPerSecond, 0.5 / framesPerSecond + 1e-9);
    }

    const double before = engine.Time();
    engine.Frame(5);
    // A very long frame moves the game's time by no more than a tenth of a second, while the
    // unscaled delta still tells the full five.
    EXPECT_NEAR(engine.Time() - before, 0.1, 1e-9);
    EXPECT_EQ(engine.UnscaledDeltaTime(), 5);
}

TEST_F(EngineTest, ARoutineEndsWithItsOwnerOrItsHandle) {
    const std::vector<std::function<void(Object&, RoutineHandle)>> endings = {
        [](Object& parent, RoutineHandle) { parent.Destroy(); },
        [](Object& parent, RoutineHandle) {
            // Hiding ends the routine for good; showing the parent again does not bring it back.
            parent.Hide();
            parent.Show();
        },
        [](Object&, RoutineHandle handle) { handle.Stop(); },
    };
    for (const auto& end : endings) {
        Object& parent = engine.Create("Parent");
        // The routine belongs to the child, while two of the endings act on the parent, so they
        // must reach down the tree.
        const RoutineHandle handle = parent.AddChild("Child").Add<Probe>().StartRoutine(NoteAfter(0.1, "ran on"));
        EXPECT_TRUE(handle.IsRunning());
        end(parent, handle);
        game.Wait(1);
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(EngineTest, ARoutineMayAwaitAnotherAndDestroyItsOwnOwner) {
    Probe& probe = AddProbe();
    // The captures live in the lambda and not in the routine's own frame, so the lambda needs a
    // name that outlives the routine; a temporary would leave them dangling.
    const auto story = [&](Probe* owner) -> Routine {
        events.push_back("at once");
        co_await NoteAfter(0.1, "inner");
        // The routine runs on to its next await after destroying its owner, and is not resumed
        // from there.
        owner->object().Destroy();
        events.push_back("outer");
        co_await NextFrame();
        events.push_back("too late");
    };
    probe.StartRoutine(story(&probe));
    EXPECT_THAT(events, ElementsAre("at once"));
    game.Wait(1);
    EXPECT_THAT(events, ElementsAre("at once", "inner", "outer"));
}

TEST_F(EngineTest, AnEmptyHandleStaysEmptyAndUsingItEndsOnlyThatRoutine) {
    const Ref<Object> gone = engine.Create("Gone");
    const Ref<Probe> part = gone->AddChild("Part").Add<Probe>();
    gone->Destroy();
    EXPECT_FALSE(part);
    game.Frame();
    // Many objects made after the old one is gone, so that a reference going by storage alone
    // could come to point at a newcomer.
    for (int i = 0; i < 100; ++i) engine.Create("Newcomer").Add<Probe>();
    EXPECT_FALSE(gone);

    const auto careless = [&]() -> Routine {
        co_await NextFrame();
        // Using the empty reference ends this routine with one logged error. The other routine,
        // started after it, still runs to its end.
        events.push_back(gone->Name());
    };
    Probe& probe = AddProbe();
    probe.StartRoutine(careless());
    probe.StartRoutine(NoteAfter(0.1, "unharmed"));
    game.Wait(1);
    EXPECT_THAT(events, ElementsAre("unharmed"));
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("empty reference")));
}

TEST_F(EngineTest, FindsTheOldestThatIsSwitchedOnByTypeInterfaceOrTag) {
    struct Bell {
        virtual ~Bell() = default;
    };
    struct HandBell final : Probe, Bell {};
    EXPECT_EQ(engine.Find<Bell>(), nullptr);
    HandBell &older = engine.Create("Older").Add<HandBell>(), &younger = engine.Create("Younger").Add<HandBell>();
    // Tagged in the opposite order to their creation, so the search by tag must go by age and not
    // by when the tag was set.
    younger.object().SetTag("Bell");
    older.object().SetTag("Bell");
    EXPECT_EQ(engine.Find<Bell>(), &older);
    EXPECT_EQ(engine.FindByTag("Bell"), &older.object());

    older.object().Hide();
    EXPECT_EQ(engine.Find<Probe>(), &younger);
    // Find passes over what is hidden; FindAny does not.
    EXPECT_EQ(engine.FindAny<Bell>(), &older);
    const Ref<Bell> held = engine.Find<Bell>();
    younger.object().Destroy();
    EXPECT_FALSE(held);
    EXPECT_EQ(engine.FindByTag("Bell"), nullptr);
}

TEST_F(EngineTest, WhatRestsIsNotStepped) {
    Probe& probe = AddProbe();
    probe.frame = Note("step");
    game.Frame();
    probe.SetStepping(false);
    game.Wait(1);
    probe.SetStepping(true);
    // Switching on twice must not enter the probe twice, or the last frame would note two steps.
    probe.SetStepping(true);
    game.Frame();
    EXPECT_THAT(events, ElementsAre("step", "step"));
}

TEST_F(EngineTest, WhatWasHiddenGetsItsOldTurnBack) {
    Probe &older = AddProbe(), &younger = AddProbe();
    older.frame = Note("older");
    younger.frame = Note("younger");
    game.Frame();
    older.object().Hide();
    game.Frame();
    older.object().Show();
    events.clear();
    game.Frame();
    EXPECT_THAT(events, ElementsAre("older", "younger"));
}

TEST_F(EngineTest, HooksMayRearrangeTheTreeThatIsBeingShownOrDestroyed) {
    struct Climber : Component {
        // Reorders the siblings while Show is still going through them; the others must be reached
        // all the same.
        void OnEnable() override { object().MakeLastSibling(); }
    };
    Object &parent = engine.Create("Parent"), &shelter = engine.Create("Shelter");
    parent.Hide();
    parent.AddChild("Climber").Add<Climber>();
    const Ref<Object> saved = parent.AddChild("Saved"), middle = parent.AddChild("Middle");
    parent.Show();
    EXPECT_TRUE(saved->IsActive());

    const Ref<Object> last = parent.AddChild("Last");
    middle->Add<Probe>().destroy = [&] {
        saved->SetParent(shelter);
        parent.Add<Probe>();
    };
    // The children now stand as Middle, Climber, Last, Saved, so Saved still lies ahead when
    // Middle's hook moves it away.
    saved->MakeLastSibling();
    parent.Destroy();
    EXPECT_TRUE(saved && saved->IsActive());
    EXPECT_FALSE(last);
    EXPECT_EQ(engine.FindAny<Probe>(), nullptr);
}

TEST_F(EngineTest, TheWheelNeitherWaitsForAHoveringMouseNorSwallowsAClick) {
    Input& input = engine.input();
    input.Move(0, {5, 5});
    input.TurnWheel({5, 5}, 60);
    game.Frame();
    EXPECT_EQ(input.Wheel(), 60);
    input.Press(0, {5, 5});
    EXPECT_TRUE(game.WaitUntil([&] { return input.PointerDown(); }, 0.2));

    // The pointer is still held from the press above. A turn made meanwhile is dropped and must
    // not appear after the release.
    input.TurnWheel({5, 5}, 60);
    game.Release();
    EXPECT_FALSE(game.WaitUntil([&] { return input.Wheel() != 0; }, 0.2));
}

TEST_F(EngineTest, OverlapFollowsMovesShapesAndLayers) {
    Object& carrier = engine.Create("Carrier");
    Object& tile = carrier.AddChild("Tile");
    tile.Add<Collider>(Collider::Shape::diamond, Vec2{70, 34});
    Object& ball = carrier.AddChild("Ball", {30, 0});
    ball.Add<Collider>(Collider::Shape::ellipse, Vec2{20, 20});
    engine.Create("Elsewhere", 1).Add<Collider>(Collider::Shape::box, Vec2{9000, 9000});

    EXPECT_THAT(engine.OverlapCircle({28, 0}, 1), ElementsAre(&ball, &tile));
    // Inside the diamond's 70 by 34 box but outside its slanted edge: 30/35 + 14/17 is about 1.68,
    // where the edge lies at 1.
    EXPECT_THAT(engine.OverlapCircle({-30, 14}, 1), IsEmpty());
    carrier.SetPosition({1000, -500});
    EXPECT_THAT(engine.OverlapCircle({28, 0}, 1), IsEmpty());
    // The tile's top is at -483, 13 from this point and within the radius of 14; the ball's edge
    // is about 32 away.
    EXPECT_THAT(engine.OverlapCircle({1000, -470}, 14), ElementsAre(&tile));
    tile.Hide();
    EXPECT_THAT(engine.OverlapCircle({1000, -500}, 40), ElementsAre(&ball));
    EXPECT_EQ(engine.OverlapCircle({1000, -500}, 0, 1).size(), 1u);
}

TEST_F(EngineTest, AClickWithinOneFrameIsStillAPressAndThenARelease) {
    Input& input = engine.input();
    input.Press(0, {5, 5});
    // Both arrive before any frame has run, so the release is held back a frame for the press to
    // be seen.
    input.Release(0, {5, 5});
    game.Frame();
    EXPECT_TRUE(input.PointerDown() && input.PointerHeld() && !input.PointerUp());
    game.Frame();
    EXPECT_TRUE(input.PointerUp());
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::ended);
}

TEST_F(EngineTest, TheWheelPinchesAndALostFocusLiftsTheFinger) {
    Input& input = engine.input();
    float spread = 0;
    game.afterFrame = [&] {
        if (input.Touches().size() != 2) return;
        // Adds up how much the two touches move apart in each frame; over the whole pinch this
        // must come to the turn of the wheel.
        spread += input.Touches()[1].delta.x - input.Touches()[0].delta.x;
        EXPECT_FALSE(input.PointerHeld());
    };
    game.Pinch({300, 300}, -80);
    EXPECT_FLOAT_EQ(spread, -80);

    engine.Create("Camera").Add<Camera>(100.0f);
    engine.Create("Thing").Add<Collider>(Collider::Shape::box, Vec2{10, 10}).onRelease = Note("released");
    game.Press(game.ToScreen({}));
    // The pointer leaves the thing before the focus is lost, and yet the release is told to the
    // thing that was pressed.
    game.MoveTo({0, 0});
    engine.SetFocused(false);
    game.Frame();
    EXPECT_THAT(events, ElementsAre("released"));
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(EngineTest, ASourcePlaysForItsClipsLengthLeavingOutPauses) {
    AudioSource& source = engine.Create("Sound").Add<AudioSource>("castle/creatureAppearLoop");
    source.Play();
    game.Wait(4);
    source.Pause();
    game.Wait(10);
    source.Resume();
    game.Wait(0.6);
    // 4.6 seconds have been played and the clip is still going. Had the ten seconds of pause
    // counted, it would have ended long before.
    EXPECT_TRUE(source.IsPlaying());
    game.Wait(0.4);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace brisk
