/*
 * Runs the game without a player: it owns the simulated device, starts and ends runs on it, feeds
 * touches in and reads back what is shown, logged or played. `Device` holds the data folder, clock
 * and recordings, which carry over from one run to the next, while `Run` holds the engine and its
 * services and is replaced at each launch. Time passes in `Frame`, on which the waits and touches
 * are built, and in the clock jumps of `Away` and `Restart`. Named taps go through `FindTouchable`
 * and the hit test, so a covered button is refused.
 */
#include "drive/Harness.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Scenes.h"
#include "platform/desktop/Clocks.h"
#include "platform/desktop/ConsoleLog.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/LocalServices.h"
#include "platform/desktop/Window.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Localization.h"
#include "platform/engine/draw/Renderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollList.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/Audio.h"
#include "state/GameData.h"

namespace brisk {
namespace {

/// Keeps the latest entries only, so that hours of play take no more memory than minutes.
void Remember(std::vector<std::string>& entries, std::string_view entry) {
    constexpr std::size_t kMost = 8000;
    // The older half goes in one sweep: the 8001st entry leaves 4001 in the list. An index into a
    // recording is therefore not stable over a long run.
    if (entries.size() >= kMost) entries.erase(entries.begin(), entries.begin() + kMost / 2);
    entries.emplace_back(entry);
}

bool AnyHolds(const std::vector<std::string>& texts, std::string_view piece) {
    return std::any_of(texts.begin(), texts.end(),
                       [piece](const std::string& text) { return text.find(piece) != text.npos; });
}

class RecordingLog final : public Log {
public:
    void Info(std::string_view line) override { Take(line, &Log::Info); }
    void Warning(std::string_view line) override { Take(line, &Log::Warning); }
    void Error(std::string_view line) override {
        // An error lands in both lists, so `Lines` shows it in its place among the other entries.
        Remember(errors, line);
        Take(line, &Log::Error);
    }

    std::vector<std::string> lines, errors;
    bool echoes = false;

private:
    // `echo` names the `Log` method of the caller's own level, and the call through it dispatches
    // to the console's override.
    void Take(std::string_view line, void (Log::*echo)(std::string_view)) {
        Remember(lines, line);
        if (echoes) (console.*echo)(line);
    }
    ConsoleLog console;
};

class RecordingAudio final : public Audio {
public:
    void Play(int, std::string_view clip, float, bool, bool) override { Remember(clips, clip); }
    std::vector<std::string> clips;
};

std::string MakeTemporaryFolder() {
    // Simulated play saves thousands of times a second, which memory takes better than a disk.
    const std::filesystem::path memory = "/dev/shm";
    std::string path =
        (std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path()) / "brisklowe-XXXXXX";
    // `mkdtemp` replaces the six X's in place, so `path` must be a writable buffer and afterwards
    // holds the real name.
    if (!mkdtemp(path.data())) throw DriveError("cannot make the folder " + path);
    return path;
}

// The object's middle must lie on the screen, and the hit test there must answer with this
// object's own `Touchable`. Something lying on top makes it false.
bool Reaches(const Engine& engine, const Object& object) {
    const Vec2 point = object.Position();
    return Rect{{}, engine.ScreenSize()}.Contains(point) &&
           engine.interface().HitTest(point) == object.Get<Touchable>();
}

}  // namespace

/// What outlives a run.
struct Harness::Device {
    explicit Device(const HarnessOptions& options)
        : clock(options.now),
          isTemporary(options.dataDirectory.empty()),
          dataDirectory(isTemporary ? MakeTemporaryFolder() : options.dataDirectory) {
        log.echoes = options.echoesLog;
        // Written while the device is made, so the file is there before the first launch.
        if (!options.settings.empty()) std::ofstream(dataDirectory + "/settings.json") << options.settings;
    }
    ~Device() {
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        if (isTemporary) std::filesystem::remove_all(dataDirectory, ignored);
    }

    RecordingLog log;
    RecordingAudio audio;
    SimulatedClock clock;
    DiskAssets assets{AssetsFolder()};
    // Must stay declared before `dataDirectory`, whose initialiser reads it: members are
    // initialised in order of declaration, not in that of the initialiser list.
    bool isTemporary;
    std::string dataDirectory;
    std::unique_ptr<Window> window;
    std::uint64_t seedsGiven = 0;
};

// The order of the members matters: the engine is built on the services and the renderer on the
// engine, and they are destroyed the other way round.
struct Harness::Run {
    Run(Device& device, const EngineOptions& options, Durability durability, const StepWatch& watch)
        : local(device.dataDirectory, device.assets, device.clock, device.log, durability, watch),
          engine(local.Get(), device.audio, options) {}

    LocalServices local;
    Engine engine;
    std::unique_ptr<Renderer> renderer;
};

// `Device` reads the member `options`, not the moved-from argument, so `options` has to be
// declared before `device`.
Harness::Harness(HarnessOptions chosen) : options(std::move(chosen)), device(std::make_unique<Device>(options)) {
    Launch();
}

// Defined here, where `Device` and `Run` are complete types, as `unique_ptr` needs to delete them.
// `run` is declared last of the two and so goes first, while the device it refers to still exists.
Harness::~Harness() = default;

Engine& Harness::engine() const {
    if (!run) throw DriveError("the game is not running");
    return run->engine;
}

SaveData& Harness::save() const { return Get<GameData>().saveData; }
LocalServices& Harness::services() const { return run->local; }
SimulatedClock& Harness::clock() const { return device->clock; }
const std::string& Harness::DataDirectory() const { return device->dataDirectory; }

// With seed 1 the answers are 1, 7920, 15839 and so on. Each launch takes one as well, so what a
// bot gets depends on how many launches came before.
std::uint64_t Harness::NewSeed() { return options.seed + device->seedsGiven++ * 7919; }

// Runs

void Harness::Launch() {
    // The old run must be gone before the next is built. Assigning over it would construct the new
    // one first, and two would share the device for a moment.
    Kill();
    const std::uint64_t seed = NewSeed();
    run = std::make_unique<Run>(*device, EngineOptions{seed, options.language, options.pixelWidth, options.pixelHeight},
                                options.waitsForTheDisk ? Durability::powerCut : Durability::kill, options.watchDisk);
    (options.start ? options.start : StartGame)(engine());
    // A frame of no length, given straight to the engine: the clock stands still and `afterFrame`
    // is not called.
    engine().Frame(0);
}

void Harness::Kill() { run.reset(); }

void Harness::Quit() {
    engine().Quit();
    Kill();
}

void Harness::Restart(double secondsClosed) {
    Quit();
    // The clock moves while no run exists, so the next one meets the gap at its start.
    clock().Advance(secondsClosed);
    Launch();
}

// Time

void Harness::Frame() {
    Engine& game = engine();
    // The clock goes first, so that the services and then the engine see the time at the end of
    // this frame. The watcher comes last and finds the frame complete.
    clock().Advance(options.frameSeconds);
    run->local.Poll();
    game.Frame(options.frameSeconds);
    if (afterFrame) afterFrame();
}

void Harness::Wait(double seconds) {
    // Rounded to whole frames: at a thirtieth each, 1.6 seconds make 48, and 0.01 seconds make
    // none.
    for (auto frames = std::llround(seconds / options.frameSeconds); frames > 0; --frames) Frame();
}

bool Harness::WaitUntil(const std::function<bool()>& isDone, double seconds) {
    // The condition is tested before each frame and once more after the last: half a second at a
    // thirtieth gives 15 frames and up to 16 tests. If it holds at the outset, no time passes.
    for (auto frames = std::llround(seconds / options.frameSeconds); !isDone(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Harness::Away(double seconds) {
    engine().SetFocused(false);
    engine().SetPaused(true);
    clock().Advance(seconds);
    // As the desktop does while the window is hidden: no frame runs, but reminders come due.
    run->local.Remind();
    engine().SetPaused(false);
    engine().SetFocused(true);
    Frame();
}

void Harness::EnterCastle() {
    const auto hasArrived = [this] { return engine().SceneName() == "MainMenu"; };
    // The result is not looked at here. If neither the castle nor the button came, the tap below
    // throws and lists what is within reach.
    WaitUntil([&] { return hasArrived() || CanTap("OKButton"); }, 5);
    if (!hasArrived()) Tap("OKButton");
    if (!WaitUntil(hasArrived, 5)) throw DriveError("the castle did not load");
    constexpr double kCurtainSeconds = 1.6;
    Wait(kCurtainSeconds);
}

// Touches

void Harness::Press(Vec2 point) {
    // `finger` remembers the last point because `Release` is given none. Each step of a touch runs
    // its own frame, so the game meets press, move and release one after another.
    engine().input().Press(0, finger = point);
    Frame();
}

void Harness::MoveTo(Vec2 point) {
    engine().input().Move(0, finger = point);
    Frame();
}

void Harness::Release() {
    engine().input().Release(0, finger);
    Frame();
}

void Harness::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Harness::DoubleTap(Vec2 point) {
    Tap(point);
    Frame();
    Tap(point);
}

void Harness::Drag(Vec2 from, Vec2 to, double seconds) {
    // One step a frame, and at least one, so even a drag of zero seconds reaches `to`. The last
    // step has a share of exactly 1.
    const int steps = std::max(static_cast<int>(seconds / options.frameSeconds), 1);
    Press(from);
    for (int step = 1; step <= steps; ++step)
        MoveTo(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    // One frame at rest before the finger lifts.
    Frame();
    Release();
}

void Harness::Pinch(Vec2 centre, float distance) {
    engine().input().TurnWheel(centre, distance);
    Wait(4 * options.frameSeconds);
}

void Harness::PressBack() {
    engine().input().PressBack();
    Frame();
}

void Harness::Type(const std::string& text) {
    engine().input().Type(text);
    Frame();
}

Object* Harness::FindTouchable(std::string_view name) const {
    Object* found = nullptr;
    for (Object* object : engine().interface().ShownObjects()) {
        if (object->Name() != name || !object->Get<Touchable>()) continue;
        // The first match is kept until one within reach turns up, and later ones within reach
        // replace it. When none can be reached the first is still returned, which lets `Tap` tell
        // "covered" from "not shown" and try scrolling.
        if (!found || Reaches(engine(), *object)) found = object;
    }
    return found;
}

bool Harness::CanTap(std::string_view name) const {
    const Object* object = FindTouchable(name);
    return object && Reaches(engine(), *object);
}

void Harness::Tap(std::string_view name) {
    // Held as a `Ref` because dragging the list runs frames, in which the object may go away;
    // hence the second test for null below.
    const Ref<Object> target = FindTouchable(name);
    if (target && !Reaches(engine(), *target)) BringIntoView(*target);
    if (!target || !Reaches(engine(), *target)) {
        throw DriveError(fmt::format("\"{}\" is {}; within reach are: {}", name, target ? "covered" : "not shown",
                                     fmt::join(Buttons(), ", ")));
    }
    Tap(target->Position());
}

// Scrolls the nearest enclosing list by drags until the target can be reached. Without such a list
// it does nothing, and the caller finds the target still out of reach.
void Harness::BringIntoView(Object& object) {
    const Ref<Object> target = object;
    Ref<Object> list = object.Parent();
    while (list && !list->Get<ScrollList>()) list = list->Parent();
    for (int drags = 0; drags < 80 && target && list && !Reaches(engine(), *target); ++drags) {
        const float reach = list->Size().y * 0.4f;
        const float apart = list->Position().y - target->Position().y;
        // Already near the middle of the list and yet not reachable, so something covers it and
        // more dragging would not help.
        if (std::abs(apart) < reach) return;
        // The finger starts `half` to one side of the middle and ends `half` to the other, in four
        // moves of half of it each. In a list 500 high, a target 600 away gives 300, clamped to
        // 200, so the finger travels 400 and about 200 remain for the next drag.
        const Vec2 half{0, std::clamp(apart / 2, -reach, reach)};
        Press(list->Position() - half);
        for (int step = 0; step < 4; ++step) MoveTo(finger + half * 0.5f);
        Wait(0.4);  // at rest, so that the list does not glide on
        Release();
        Wait(0.3);
    }
}

Vec2 Harness::ToScreen(Vec2 worldPoint) const {
    const Camera* camera = engine().MainCamera();
    if (!camera) throw DriveError("the scene " + engine().SceneName() + " has no camera");
    return camera->WorldToScreen(worldPoint);
}

// What can be seen

std::vector<std::string> Harness::Buttons() const {
    std::vector<std::string> names;
    for (const Object* object : engine().interface().ShownObjects()) {
        if (object->Get<Button>() && Reaches(engine(), *object)) names.push_back(object->Name());
    }
    return names;
}

std::vector<std::string> Harness::Texts() const {
    std::vector<std::string> texts;
    for (const Object* object : engine().interface().ShownObjects()) {
        const auto* text = object->Get<Text>();
        // Isolates are taken out here and from the piece sought in `Shows`, so that the two can
        // match.
        if (text && !text->GetText().empty()) texts.push_back(WithoutIsolates(text->GetText()));
    }
    return texts;
}

bool Harness::Shows(std::string_view piece) const { return AnyHolds(Texts(), WithoutIsolates(piece)); }
const std::vector<std::string>& Harness::Lines() const { return device->log.lines; }
const std::vector<std::string>& Harness::Errors() const { return device->log.errors; }
const std::vector<std::string>& Harness::Sounds() const { return device->audio.clips; }
bool Harness::Logged(std::string_view piece) const { return AnyHolds(Lines(), piece); }

Window& Harness::Draw() {
    Engine& game = engine();
    auto& window = device->window;
    // The window is made at the first drawing and outlives the run. The renderer is tied to one
    // engine, so each run that draws makes its own.
    if (!window) {
        window =
            std::make_unique<Window>("Brisklowe", options.pixelWidth, options.pixelHeight, Window::Kind::offScreen);
    }
    if (!run->renderer) run->renderer = std::make_unique<Renderer>(game, *window);
    run->renderer->Draw();
    return *window;
}

void Harness::Shot(const std::string& path) { Draw().SavePng(path); }

void Harness::Strip(const std::string& path, int frames, double seconds, Rect area) {
    if (frames < 1) throw DriveError("a strip needs at least one frame");
    Bitmap strip;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame > 0) Wait(seconds);
        const Bitmap whole = Draw().Capture();
        const Rect screen{{}, Vec2(whole.width, whole.height)};
        const Rect part = area.Size().x > 0 && area.Size().y > 0 ? area : screen;
        // The area is clipped to the picture: one from -10 to 50 across starts at 0 and is 50
        // wide.
        const glm::ivec2 corner = glm::max(glm::ivec2(part.min), glm::ivec2(0));
        const glm::ivec2 size = glm::min(glm::ivec2(part.max), glm::ivec2(screen.max)) - corner;
        if (size.x <= 0 || size.y <= 0) throw DriveError("the strip's area lies off the screen");
        // A light seam between the frames shows where one ends.
        constexpr int kSeam = 2;
        constexpr std::uint32_t kSeamColor = 0xffffffff;
        if (frame == 0) {
            // Three frames 100 wide make 3 * 102 - 2 = 304, with the frames at columns 0, 102 and
            // 204. The whole strip starts in the seam's colour, and the copying below leaves the
            // gaps untouched.
            strip.width = frames * (size.x + kSeam) - kSeam;
            strip.height = size.y;
            strip.pixels.assign(static_cast<std::size_t>(strip.width) * strip.height, kSeamColor);
        }
        for (int row = 0; row < size.y; ++row) {
            const auto from = whole.pixels.begin() + (corner.y + row) * whole.width + corner.x;
            std::copy(from, from + size.x, strip.pixels.begin() + row * strip.width + frame * (size.x + kSeam));
        }
    }
    SavePng(strip, path);
}

}  // namespace brisk
