#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace brisk {

class Audio;
class Camera;
class Input;
class Interface;
class Localization;
class Pictures;
class Scheduler;
class Sounds;
class SpatialIndex;

struct EngineOptions {
    std::uint64_t seed = 1;
    std::string language = "English";
    int pixelWidth = 540, pixelHeight = 960;
};

/// One run of the game: its objects, its time and its frame. Nothing is shared between two engines.
class Engine {
public:
    Engine(Services& services, Audio& audio, const EngineOptions& options);
    ~Engine();

    Services& services() const { return *platform; }
    Log& log() const;
    Random& random() const;
    Random& effectsRandom() const;
    Localization& localization() const;
    const std::string& Tr(std::string_view term) const;
    Input& input() const;
    Interface& interface() const;
    Pictures& pictures() const;
    Sounds& sounds() const;

    void DefineScene(std::string name, std::function<void(Engine&)> build);
    /// At the end of this frame: destroys what does not survive and builds the scene.
    void LoadScene(std::string name);
    /// The same, but nothing survives.
    void LoadSceneAfresh(std::string name);
    const std::string& SceneName() const;
    /// The scene was built at the end of the last frame, so its components have not run yet.
    bool SceneIsNew() const;

    /// A new object at the top of the scene.
    Object& Create(std::string name, int layer = 0);
    /// The oldest object with that tag that is switched on, or none.
    Object* FindByTag(std::string_view tag) const;
    template <class T>
    T* Find() {
        return Component::FindComponent<T>(*this, false);
    }
    template <class T>
    T* FindAny() {
        return Component::FindComponent<T>(*this, true);
    }
    /// The objects whose colliders touch the circle, nearest collider centre first.
    std::vector<Object*> OverlapCircle(Vec2 centre, float radius, int layer = 0);
    /// The camera that was switched on last and still is, or none.
    Camera* MainCamera() const;

    /// Screen space is the same on every device: at least 720 by 1280 units, from the lower left corner.
    Vec2 ScreenSize() const;
    Vec2 PixelSize() const;
    /// Screen units to the inch on a typical phone.
    static constexpr float kDotsPerInch = 280;

    /// Game seconds since the start; inside a routine, the moment at which it was due.
    double Time() const;
    float DeltaTime() const;
    /// Real seconds, neither scaled nor capped.
    double UnscaledTime() const;
    double UnscaledDeltaTime() const;
    float timeScale = 1;
    int targetFrameRate = 60;

    // What the program around the engine calls.
    void Frame(double realSeconds);
    void Resize(int pixelWidth, int pixelHeight);
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    void Quit();

    /// Writes what the game keeps, with the preferences, as each pause, quit and scene change does. Whoever owns the
    /// game's record sets it, so that the preferences never reach the disk without it; until then it writes the
    /// preferences alone.
    std::function<void()> persist;

private:
    friend class Camera;
    friend class Collider;
    friend class Component;
    friend class Graphic;
    friend class Interface;
    friend class Object;
    friend class Renderer;
    struct State;

    Object& Root() const;
    Scheduler& scheduler() const;
    SpatialIndex& colliders() const;
    SpatialIndex& graphics() const;
    std::vector<Camera*>& cameras() const;
    std::uint64_t NextSerial();
    void Enlist(Component& component);
    void Delist(Component& component);
    void Announce(Component& component);
    void RefreshEnabled(Component& component);
    void ListForSteps(Component& component);
    void Retag(Object& object, std::string_view tag);
    void Bury(Object& object);
    void DestroyAfter(Object& object, float seconds);
    Component* FindMatch(const std::type_info& type, Component::Matcher matches, bool evenIfOff);
    template <class Hook>
    void Call(Component& component, Hook hook);
    template <class Hook>
    void Broadcast(Hook hook);
    void RunFirstRuns();
    void Step(std::vector<Ref<Component>>& list, bool Component::*wanted, bool Component::*listed,
              void (Component::*hook)());
    void FreeDestroyed();
    void SwitchScene();
    void Persist();

    Services* platform;
    std::unique_ptr<State> state;
    std::uint32_t pictureNumber = 0;
};

}  // namespace brisk
