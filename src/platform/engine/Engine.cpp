/*
 * Runs the game frame by frame and keeps the books on its living components and objects. `Frame`
 * moves the clocks, takes the input, then runs first runs, `OnFrame`, due routines and
 * `OnLateFrame`, and only then switches scenes and frees what was destroyed. Components come in
 * through `Enlist`, are told of their life by `Announce` and `RefreshEnabled`, and leave through
 * `Delist`. Serial numbers, handed out in rising order, settle who goes first in the steps, the
 * broadcasts and the searches. The lists shared by these methods live in `State`.
 */
#include "platform/engine/Engine.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Input.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/services/Audio.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"

namespace brisk {
namespace {

constexpr double kLongestFrame = 0.1;
constexpr Vec2 kSmallestScreen{720, 1280};
constexpr std::uint64_t kEffectsSalt = 0x5eed0f5ba7c1e5;

/// By serial number, and so the oldest first.
template <class T>
using ByAge = std::map<std::uint64_t, T*>;

/// The living components of one exact type.
struct Kind {
    ByAge<Component> members;
};

/// What is known about the kinds that answer to one type or interface.
struct Search {
    std::size_t kindsSeen = 0;
    // Plain pointers hold because an unordered_map does not move its values when it grows, and no
    // kind is taken out of `kinds`.
    std::vector<const Kind*> matching, undecided;
};

class Fuse final : public Component {
public:
    Routine Burn(Ref<Object> target, float seconds) {
        co_await Seconds(seconds);
        if (target) target->Destroy();
    }
};

}  // namespace

struct Engine::State {
    State(Engine& engine, Services& services, Audio& audio, const EngineOptions& options)
        : random(options.seed),
          effectsRandom(options.seed ^ kEffectsSalt),
          localization(services.assets, services.log, options.language),
          pictures(services.assets, services.log),
          sounds(services.assets, services.log, audio),
          interface(engine),
          scheduler(services.log) {}

    // Two streams from one seed: a draw for show does not shift the numbers that the game itself
    // gets.
    Random random, effectsRandom;
    Localization localization;
    Pictures pictures;
    Sounds sounds;
    Input input;
    Interface interface;
    Scheduler scheduler;
    SpatialIndex colliders{96}, graphics{256};
    std::vector<Camera*> cameras;

    std::unordered_map<std::type_index, Kind> kinds;
    std::vector<const Kind*> kindsInOrder;
    std::unordered_map<std::type_index, Search> searches;
    std::map<std::string, ByAge<Object>, std::less<>> tagged;
    std::vector<Ref<Component>> unannounced, firstRuns, frameSteps, lateSteps;
    std::vector<Object*> bereaved;  ///< parents of what was destroyed in this frame
    std::uint64_t serials = 0;

    std::map<std::string, std::function<void(Engine&)>> scenes;
    std::string sceneName, requestedScene;
    bool isBuilding = false, sceneIsNew = false;

    Vec2 pixelSize{}, screenSize{};
    float deltaTime = 0;
    double unscaledTime = 0, unscaledDeltaTime = 0;

    // Declared after the indexes, lists and scheduler, and so destroyed before them: what the
    // root's teardown calls is still there.
    std::unique_ptr<Object> root;
    Fuse* fuse = nullptr;
};

Engine::Engine(Services& services, Audio& audio, const EngineOptions& options)
    : platform(&services), state(std::make_unique<State>(*this, services, audio, options)) {
    state->root.reset(new Object(*this, nullptr, "Scene", NextSerial()));
    state->fuse = &state->root->Add<Fuse>();
    Resize(options.pixelWidth, options.pixelHeight);
}

Engine::~Engine() {
    Root().DestroyChildren();
    state->fuse->StopAllRoutines();
}

Log& Engine::log() const { return platform->log; }
Random& Engine::random() const { return state->random; }
Random& Engine::effectsRandom() const { return state->effectsRandom; }
Localization& Engine::localization() const { return state->localization; }
const std::string& Engine::Tr(std::string_view term) const { return state->localization.Translate(term); }
Input& Engine::input() const { return state->input; }
Interface& Engine::interface() const { return state->interface; }
Pictures& Engine::pictures() const { return state->pictures; }
Sounds& Engine::sounds() const { return state->sounds; }
Object& Engine::Root() const { return *state->root; }
Scheduler& Engine::scheduler() const { return state->scheduler; }
SpatialIndex& Engine::colliders() const { return state->colliders; }
SpatialIndex& Engine::graphics() const { return state->graphics; }
std::vector<Camera*>& Engine::cameras() const { return state->cameras; }
Camera* Engine::MainCamera() const { return state->cameras.empty() ? nullptr : state->cameras.back(); }
Vec2 Engine::ScreenSize() const { return state->screenSize; }
Vec2 Engine::PixelSize() const { return state->pixelSize; }
double Engine::Time() const { return state->scheduler.Now(); }
float Engine::DeltaTime() const { return state->deltaTime; }
double Engine::UnscaledTime() const { return state->unscaledTime; }
double Engine::UnscaledDeltaTime() const { return state->unscaledDeltaTime; }
std::uint64_t Engine::NextSerial() { return ++state->serials; }

// The frame

template <class Hook>
void Engine::Call(Component& component, Hook hook) {
    // A hook that throws is logged and ends there, so that one failing component does not keep the
    // others from their turn. Only std::exception and what derives from it is caught.
    try {
        std::invoke(hook, component);
    } catch (const std::exception& error) {
        LogFailure(log(), component, error);
    }
}

void Engine::Frame(double realSeconds) {
    state->sceneIsNew = false;
    state->unscaledDeltaTime = std::max(realSeconds, 0.0);
    state->unscaledTime += state->unscaledDeltaTime;
    // The cap comes after the scaling: 0.08 real seconds at a `timeScale` of 2 would be 0.16 and
    // becomes 0.1, while 0.03 becomes 0.06.
    const double gameSeconds = std::min(state->unscaledDeltaTime * timeScale, kLongestFrame);
    state->deltaTime = static_cast<float>(gameSeconds);
    state->scheduler.BeginFrame(gameSeconds);
    state->sounds.Advance(std::min(state->unscaledDeltaTime, kLongestFrame));

    state->input.BeginFrame();
    try {
        state->interface.Dispatch();
    } catch (const std::exception& error) {
        log().Error(std::string("While handling a touch: ") + error.what());
    }
    RunFirstRuns();
    Step(state->frameSteps, &Component::wantsFrames, &Component::inFrameList, &Component::OnFrame);
    state->scheduler.RunDue();
    Step(state->lateSteps, &Component::wantsLateFrames, &Component::inLateList, &Component::OnLateFrame);
    // Last but for the sweep, so no step list is being walked when the old objects go; the new
    // components get their first run in the next frame.
    if (!state->requestedScene.empty()) SwitchScene();
    FreeDestroyed();
}

void Engine::RunFirstRuns() {
    auto& waiting = state->firstRuns;
    // A first run may create or switch on further components; these join the queue and are run in
    // this same frame.
    while (!waiting.empty()) {
        std::vector<Component*> batch(waiting.begin(), waiting.end());
        waiting.clear();
        std::erase(batch, nullptr);
        std::sort(batch.begin(), batch.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
        for (Component* component : batch) {
            // Cleared before the test: one that was switched off meanwhile leaves the queue
            // without a run, and `RefreshEnabled` can queue it again.
            component->awaitsFirstRun = false;
            if (!component->enabled) continue;
            component->hasRun = true;
            Call(*component, &Component::OnFirstRun);
            ListForSteps(*component);
        }
    }
}

void Engine::ListForSteps(Component& component) {
    if (!component.hasRun || !component.enabled) return;
    if (component.wantsFrames && !std::exchange(component.inFrameList, true)) state->frameSteps.push_back(component);
    if (component.wantsLateFrames && !std::exchange(component.inLateList, true)) state->lateSteps.push_back(component);
}

void Engine::Step(std::vector<Ref<Component>>& list, bool Component::*wanted, bool Component::*listed,
                  void (Component::*hook)()) {
    const auto isDue = [wanted](const Component* component) { return component->*wanted && component->enabled; };
    // What was hidden or at rest has rejoined at the end, and gets its old turn back.
    std::erase(list, nullptr);
    const auto isOlder = [](const Component* a, const Component* b) { return a->serial < b->serial; };
    if (!std::is_sorted(list.begin(), list.end(), isOlder)) std::sort(list.begin(), list.end(), isOlder);
    // By index and with the size read anew, because a hook may add to the list and so move its
    // storage; what is added gets its turn in this pass.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (Component* component = list[i]; component && isDue(component)) Call(*component, hook);
    }
    // Stores in the flag whether the component stays, so that `ListForSteps` can take it in again
    // later. One that does not override `OnFrame` is called once, has `wantsFrames` cleared by the
    // default hook and drops out here.
    std::erase_if(list, [&](Component* component) { return !component || !(component->*listed = isDue(component)); });
}

void Engine::FreeDestroyed() {
    auto& parents = state->bereaved;
    // A destroyed parent goes with its own parent's sweep, so it must not be visited after that.
    std::erase_if(parents, [](const Object* parent) { return !parent->IsAlive(); });
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (Object* parent : std::exchange(parents, {})) {
        std::erase_if(parent->children, [](const auto& child) { return !child->IsAlive(); });
    }
}

// What the program around the engine reports

void Engine::Resize(int pixelWidth, int pixelHeight) {
    state->pixelSize = {std::max(pixelWidth, 1), std::max(pixelHeight, 1)};
    // The tighter side sets the scale and the other gets more units: 1080 by 2400 pixels give 1.5
    // and 1.875, so the screen is 720 by 1600 units.
    const Vec2 pixelsPerUnit = state->pixelSize / kSmallestScreen;
    state->screenSize = state->pixelSize / std::min(pixelsPerUnit.x, pixelsPerUnit.y);
    for (Canvas* canvas : state->interface.canvases) {
        if (canvas) state->interface.FitToScreen(canvas->object());
    }
}

template <class Hook>
void Engine::Broadcast(Hook hook) {
    // A merged copy in order of age: hooks that create or destroy components do not alter the map
    // being walked, and new ones are not reached.
    ByAge<Component> everyone;
    for (const Kind* kind : state->kindsInOrder) everyone.insert(kind->members.begin(), kind->members.end());
    for (const auto& [serial, component] : everyone) {
        if (component->enabled) Call(*component, hook);
    }
}

void Engine::SetFocused(bool focused) {
    if (!focused) {
        state->input.ReleaseAll();
        state->interface.CancelPress();
    }
    state->sounds.SetFocused(focused);
    Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Engine::SetPaused(bool paused) {
    state->sounds.SetPaused(paused);
    Broadcast([paused](Component& component) { component.OnPause(paused); });
    Persist();
}

void Engine::Quit() {
    Broadcast(&Component::OnQuit);
    Persist();
}

void Engine::Persist() {
    if (persist) return persist();
    static_cast<void>(platform->preferences.Flush());
}

// Scenes

void Engine::DefineScene(std::string name, std::function<void(Engine&)> build) {
    state->scenes[std::move(name)] = std::move(build);
}

void Engine::LoadScene(std::string name) {
    if (!state->scenes.contains(name)) return log().Error("There is no scene named " + name);
    state->requestedScene = std::move(name);
}

void Engine::LoadSceneAfresh(std::string name) {
    for (Object* object : Root().Children()) object->survives = false;
    LoadScene(std::move(name));
}

const std::string& Engine::SceneName() const { return state->sceneName; }
bool Engine::SceneIsNew() const { return state->sceneIsNew; }

void Engine::SwitchScene() {
    for (Object* object : Root().Children()) {
        if (!object->survives) object->Destroy();
    }
    // After the old objects are gone, to keep what their hooks stored, and before the new scene is
    // built.
    Persist();
    // Emptied before building, so that a `LoadScene` call made by the new scene stands as a
    // request for the next frame.
    state->sceneName = std::exchange(state->requestedScene, {});
    log().Info("Loading the scene " + state->sceneName);
    state->sceneIsNew = true;
    // While this is set, `Enlist` holds components back, so that their `OnCreate` finds the whole
    // scene in place and not a half of it.
    state->isBuilding = true;
    try {
        state->scenes[state->sceneName](*this);
    } catch (const std::exception& error) {
        log().Error("While building the scene " + state->sceneName + ": " + error.what());
    }
    state->isBuilding = false;
    // Building is over by now, so what an `OnCreate` adds is announced at once. Even a scene whose
    // builder threw is announced as far as it got.
    for (const auto& component : std::exchange(state->unannounced, {})) {
        if (component) Announce(*component);
    }
}

// The lives of objects and components

Object& Engine::Create(std::string name, int layer) {
    Object& object = Root().AddChild(std::move(name));
    object.layer = layer;
    return object;
}

void Engine::Enlist(Component& component) {
    component.serial = NextSerial();
    const auto [kind, isNew] = state->kinds.try_emplace(typeid(component));
    if (isNew) state->kindsInOrder.push_back(&kind->second);
    kind->second.members.emplace_hint(kind->second.members.end(), component.serial, &component);
    if (state->isBuilding) {
        state->unannounced.push_back(component);
    } else {
        Announce(component);
    }
}

void Engine::Announce(Component& component) {
    component.created = true;
    Call(component, &Component::OnCreate);
    RefreshEnabled(component);
}

void Engine::RefreshEnabled(Component& component) {
    const bool on = component.IsAlive() && component.object().IsActive();
    // Stands before the early return, so that routines end even where `enabled` does not change.
    if (!on) Scheduler::StopAll(component);
    // Before creation `enabled` must stay untouched, or `Announce` would later see no change and
    // skip `OnEnable`.
    if (!component.created || std::exchange(component.enabled, on) == on) return;
    if (!on) return Call(component, &Component::OnDisable);

    if (!component.hasRun && !std::exchange(component.awaitsFirstRun, true)) state->firstRuns.push_back(component);
    ListForSteps(component);
    Call(component, &Component::OnEnable);
}

void Engine::Delist(Component& component) {
    // A second call finds nothing to erase and stops here, so the hooks run once. From here on
    // `FindMatch` no longer finds the component either.
    if (!state->kinds[typeid(component)].members.erase(component.serial)) return;
    RefreshEnabled(component);
    if (component.created) Call(component, &Component::OnDestroy);
    component.MarkDestroyed();
}

void Engine::Bury(Object& object) { state->bereaved.push_back(object.parent); }

void Engine::DestroyAfter(Object& object, float seconds) {
    // Run by the fuse and not the target, so the countdown goes on while the target is switched
    // off.
    state->fuse->StartRoutine(state->fuse->Burn(object, seconds));
}

// Finding

void Engine::Retag(Object& object, std::string_view tag) {
    if (const auto old = state->tagged.find(object.tag); old != state->tagged.end()) old->second.erase(object.serial);
    // Equal tags are left alone, so that a `tag` which is a view of the object's own tag stays
    // valid for the line below.
    if (object.tag != tag) object.tag = tag;
    if (object.IsAlive() && !tag.empty()) state->tagged[object.tag].emplace(object.serial, &object);
}

Object* Engine::FindByTag(std::string_view tag) const {
    const auto entry = state->tagged.find(tag);
    if (entry == state->tagged.end()) return nullptr;
    for (const auto& [serial, object] : entry->second) {
        if (object->IsActive()) return object;
    }
    return nullptr;
}

Component* Engine::FindMatch(const std::type_info& type, Component::Matcher matches, bool evenIfOff) {
    // Each type keeps its sorted kinds between calls, so a kind is tested once per type and later
    // searches only look at kinds that match.
    Search& search = state->searches[type];
    while (search.kindsSeen < state->kindsInOrder.size()) {
        search.undecided.push_back(state->kindsInOrder[search.kindsSeen++]);
    }
    // Whether a kind answers to the type can be told only from one of its members.
    std::erase_if(search.undecided, [&](const Kind* kind) {
        // With no living member to ask, the kind stays undecided until a later call.
        if (kind->members.empty()) return false;
        if (matches(kind->members.begin()->second)) search.matching.push_back(kind);
        return true;
    });

    Component* oldest = nullptr;
    for (const Kind* kind : search.matching) {
        // Members run from old to young, so the first that qualifies is the best of its kind. With
        // 4 (off) and 9 in one kind and 7 in another, 9 and 7 compete and 7 wins; with `evenIfOff`
        // it is 4.
        for (const auto& [serial, component] : kind->members) {
            if (!evenIfOff && !component->object().IsActive()) continue;
            if (!oldest || serial < oldest->serial) oldest = component;
            break;
        }
    }
    return oldest;
}

std::vector<Object*> Engine::OverlapCircle(Vec2 centre, float radius, int layer) {
    std::vector<std::tuple<float, std::uint64_t, Object*>> hits;
    // The index is asked for the square around the circle, and `Touches` then decides exactly.
    for (Located* entry : state->colliders.Query(Rect::Around(centre, Vec2(2 * radius)))) {
        const auto& collider = static_cast<Collider&>(*entry);
        Object& object = collider.object();
        if (object.layer == layer && collider.Touches(centre, radius)) {
            // The serial in second place puts the older object first at equal distances.
            hits.emplace_back(Distance(centre, collider.Centre()), object.serial, &object);
        }
    }
    std::sort(hits.begin(), hits.end());
    std::vector<Object*> objects;
    objects.reserve(hits.size());
    for (const auto& hit : hits) objects.push_back(std::get<Object*>(hit));
    return objects;
}

}  // namespace brisk
