#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/DateTime.h"

namespace brisk {

enum class DiskStep;
class Button;
class LocalServices;
class SimulatedClock;
class Window;
struct SaveData;

/// Something asked of the game that cannot be done; the message says where things stand.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct HarnessOptions {
    static constexpr DateParts kUsualStart{2026, 12, 26, 12};

    std::uint64_t seed = 1;
    std::string language = "English";
    int pixelWidth = 540, pixelHeight = 960;
    DateTime now = DateTime::From(kUsualStart);
    std::string dataDirectory;  ///< empty for a temporary one that goes with the harness
    std::string settings;       ///< JSON that overrides the shipped settings
    bool echoesLog = false;
    /// How long each frame lasts: a slow phone's or window's frames are longer than the usual thirtieth.
    double frameSeconds = 1.0 / 30;
    /// Every write waits for the disk, as the game's own do. Simulated play does without, for speed.
    bool waitsForTheDisk = false;
    /// In place of the game's own scenes: for trying the engine, or one component, alone.
    std::function<void(Engine&)> start;
    /// Sees every step of every write into the data folder, and may refuse one: see `DiskFiles`.
    std::function<int(DiskStep, const std::string& path)> watchDisk;
};

/// The real game on a simulated clock, played by touches as fast as it will go. Points are in screen units.
class Harness {
public:
    /// The first scene is built, and the save loaded, but nothing has run yet.
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    Engine& engine() const;
    /// Tests may set the record up before the castle is built. Bots only read it.
    SaveData& save() const;
    LocalServices& services() const;
    SimulatedClock& clock() const;
    const std::string& DataDirectory() const;
    /// For a bot's own chance: another each time, and the same ones for the same options.
    std::uint64_t NewSeed();
    template <class T>
    T& Get() const {
        T* found = engine().FindAny<T>();
        if (!found) throw DriveError(std::string("the game has no ") + typeid(T).name() + " at present");
        return *found;
    }

    void Frame();
    void Wait(double seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& isDone, double seconds = 30);
    /// The game goes to the background while the clock moves on, and comes back.
    void Away(double seconds);
    /// From the first scene, past the first-run panel if that shows, until the castle takes touches.
    void EnterCastle();

    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void DoubleTap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    /// Spreads two fingers by so many units; a negative distance closes them.
    void Pinch(Vec2 centre, float distance);
    void PressBack();
    void Type(const std::string& text);
    /// Taps the button, or other touchable thing, of that name. One in a list is first dragged into view.
    /// Throws `DriveError` when it is not shown, or is covered.
    void Tap(std::string_view name);
    /// The topmost shown object of the interface that takes touches and has that name, or none.
    Object* FindTouchable(std::string_view name) const;
    /// It is shown, and a finger on its middle would reach it.
    bool CanTap(std::string_view name) const;
    Vec2 ToScreen(Vec2 worldPoint) const;

    /// Those that a finger can reach.
    std::vector<std::string> Buttons() const;
    std::vector<std::string> Texts() const;
    bool Shows(std::string_view piece) const;
    /// Everything logged, the errors alone, and the clips played, since the harness was made.
    const std::vector<std::string>& Lines() const;
    const std::vector<std::string>& Errors() const;
    const std::vector<std::string>& Sounds() const;
    bool Logged(std::string_view piece) const;

    /// Draws the screen as it is now.
    Window& Draw();
    void Shot(const std::string& path);
    /// One picture of `frames` moments, `seconds` apart, side by side; only the part `area` (in the picture's pixels,
    /// from the upper left) of each when it is not empty.
    void Strip(const std::string& path, int frames, double seconds, Rect area = {});

    /// Ends the run as a player does, or with nothing more saved. `Launch` starts the next on the same data.
    void Quit();
    void Kill();
    void Launch();
    bool IsRunning() const { return run != nullptr; }
    /// Quits, lets the clock move on, and launches.
    void Restart(double secondsClosed = 0);

    /// Called after every frame, for watching what must always hold.
    std::function<void()> afterFrame;

private:
    void BringIntoView(Object& target);

    struct Device;
    struct Run;
    HarnessOptions options;
    std::unique_ptr<Device> device;
    std::unique_ptr<Run> run;
    Vec2 finger{};
};

}  // namespace brisk
