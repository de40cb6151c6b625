/*
 * Turns the time since a state, a flag or an exit began into changes to the drawn pose of named
 * objects. Calls such as Play and SetFlag store little more than moments, and OnPose later works
 * out each share of a clip, samples its keys and adds the result to the pose. The clips sit in a
 * set shared between an Animations and its animators, which Edit copies before changing it if it
 * has another owner. State indices, the flags array and the cached part names all rely on an
 * animator's set staying as it was at construction.
 */
#include "platform/engine/Animator.h"

#include <fmt/core.h>

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

/// How long one state blends into the next, and a cleared flag lingers.
constexpr float kBlendSeconds = 0.12f;

// Needs at least one key, in rising order of `at`. Shares before the first key or past the last
// hold that key's value. With Swing(2, 4), a share of 0.25 lies between the keys at 0 and 0.5, so
// the ease gets 0.5. The strict comparison keeps the divisor above zero, even where two keys share
// one place.
float Sample(const Clip::Keys& keys, float share) {
    const auto next = std::find_if(keys.begin(), keys.end(), [share](const Key& key) { return key.at > share; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return last.value + (next->value - last.value) * Eased(next->ease, (share - last.at) / (next->at - last.at));
}

void AddToPose(Pose& pose, const Clip::Track& track, float value, float weight) {
    // Factors fade towards 1 and offsets towards 0, so a weight of 0 changes nothing: a scale of
    // 0.6 at weight 0.5 multiplies by 0.8.
    const float factor = Lerp(1.0f, value, weight);
    switch (track.channel) {
        case Clip::Channel::x: pose.offset.x += value * weight; break;
        case Clip::Channel::y: pose.offset.y += value * weight; break;
        case Clip::Channel::scale: pose.scale *= factor; break;
        case Clip::Channel::scaleX: pose.scale.x *= factor; break;
        case Clip::Channel::scaleY: pose.scale.y *= factor; break;
        case Clip::Channel::turn: pose.turn += value * weight; break;
        case Clip::Channel::alpha: pose.tint.a *= factor; break;
        case Clip::Channel::tint: pose.tint = pose.tint * Lerp(Color{}, track.color, value * weight); break;
    }
}

template <class Entries>
int IndexOf(const Entries& entries, std::string_view name) {
    const auto found = std::find_if(entries.begin(), entries.end(), [name](auto& entry) { return entry.name == name; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace

Clip& Clip::Add(Track track) {
    // Sample reads the first key unchecked, so a track without keys must not get in.
    if (!track.keys.empty()) tracks.push_back(std::move(track));
    return *this;
}

Clip& Clip::Loop() {
    loops = true;
    return *this;
}

Clip& Clip::Then(std::string state) {
    next = std::move(state);
    return *this;
}

Clip::Keys Swing(float from, float to) { return {{0, from}, {0.5f, to}, {1, from}}; }

struct Animations::Set {
    struct State {
        std::string name;
        Clip clip;
    };
    struct Flag {
        std::string name;
        Clip whileSet;
        std::optional<Clip> whenCleared;
    };
    std::vector<State> states;
    std::vector<Flag> flags;
    std::optional<Clip> exit;
};

Animations::Set& Animations::Edit() {
    // A sole owner edits in place; otherwise the set is copied first, so that other copies and
    // animators already built on it do not change.
    if (set.use_count() != 1) set = set ? std::make_shared<Set>(*set) : std::make_shared<Set>();
    return *set;
}

Animations& Animations::State(std::string name, Clip clip) {
    Edit().states.push_back({std::move(name), std::move(clip)});
    return *this;
}

Animations& Animations::Flag(std::string name, Clip whileSet) {
    Edit().flags.push_back({std::move(name), std::move(whileSet), std::nullopt});
    return *this;
}

Animations& Animations::Flag(std::string name, Clip whileSet, Clip whenCleared) {
    Edit().flags.push_back({std::move(name), std::move(whileSet), std::move(whenCleared)});
    return *this;
}

Animations& Animations::Exit(Clip clip) {
    Edit().exit = std::move(clip);
    return *this;
}

Animator::Animator(Animations animations) {
    // State 0 must exist, since `current` and `previous` start there. The argument is a copy, so
    // the added state does not reach the caller's set.
    if (!animations.set || animations.set->states.empty()) animations.State("rest", Clip(0));
    set = animations.set;
    flags.resize(set->flags.size());
}

void Animator::Play(std::string_view state, float startShare) {
    const int index = IndexOf(set->states, state);
    if (index < 0) return log().Error(fmt::format("{} has no animation state \"{}\"", object().Name(), state));
    // Follows the chain first, so that the state blended out is the one reached by now, not the
    // one last stored.
    previous = Followed(current, engine().Time());
    changedAt = engine().Time();
    // Starting part way in means a start in the past: a share of 0.4 of a 0.5 second clip at time
    // 10 gives 9.8.
    current = {index, engine().Time() - startShare * set->states[index].clip.length};
    // Only a state that was on screen, and still moving, needs blending out.
    const Clip& left = set->states[previous.state].clip;
    if (!wasSeen || previous.state == index || !left.loops) changedAt.reset();
    wasPlayed = !IsSwitchedOn();
}

void Animator::SetFlag(std::string_view flag, bool on) {
    const int index = IndexOf(set->flags, flag);
    if (index < 0) return log().Error(fmt::format("{} has no animation flag \"{}\"", object().Name(), flag));
    FlagState& state = flags[index];
    // Setting a flag to what it already is keeps its moment, so its clip does not start over. For
    // the same reason `clearedAt` is filled only after `setAt` has been.
    if (std::exchange(state.on, on) != on) (on ? state.setAt : state.clearedAt) = engine().Time();
}

bool Animator::Flag(std::string_view flag) const {
    const int index = IndexOf(set->flags, flag);
    return index >= 0 && flags[index].on;
}

void Animator::Rebind() {
    current = {0, engine().Time()};
    changedAt.reset();
    flags.assign(flags.size(), {});
    // What has just been put away this way has played its own exit.
    wasSeen = false;
    leftAt.reset();
}

float Animator::StateLength() const { return set->states[Followed(current, engine().Time()).state].clip.length; }

float Animator::NormalizedTime() const {
    const float length = StateLength();
    return length > 0 ? static_cast<float>(engine().Time() - Followed(current, engine().Time()).since) / length : 1;
}

// OnDisable fills `leftAt` only where the set has an exit, so reading the exit's length here is
// sound.
bool Animator::IsLeaving() const { return wasSeen && leftAt && engine().Time() < *leftAt + set->exit->length; }

void Animator::OnEnable() {
    // Hidden and shown again before anybody saw it go: it just stays.
    if (std::exchange(leftAt, std::nullopt) == engine().Time()) return;
    // A state played while switched off is kept; otherwise the first one starts. Either way its
    // time counts from now.
    if (!std::exchange(wasPlayed, false)) current.state = 0;
    current.since = engine().Time();
    changedAt.reset();
    wasSeen = false;
}

void Animator::OnDisable() {
    // Only the object's own switch starts the exit, not that of something above it.
    if (set->exit && !object().IsActiveSelf()) leftAt = engine().Time();
}

// Each next state begins where the last one ended, not when somebody looked: from a 0.3 second
// clip begun at 10, moment 10.5 gives the next state since 10.3. The hop limit ends the loop even
// if clips of no length follow one another in a circle.
Animator::Playing Animator::Followed(Playing playing, double moment) const {
    for (std::size_t hops = 0; hops < set->states.size(); ++hops) {
        const Clip& clip = set->states[playing.state].clip;
        const int next = clip.next.empty() ? -1 : IndexOf(set->states, clip.next);
        if (next < 0 || moment < playing.since + clip.length) break;
        playing = {next, playing.since + clip.length};
    }
    return playing;
}

void Animator::OnPose() {
    wasSeen = true;
    // What a frame shows is the end of the time that it stands for: a clip that begins in this frame, as the answer to
    // a touch does, is already a frame in when it is first drawn.
    const double now = engine().Time() + engine().DeltaTime();
    const auto blendSince = [now](double moment) { return Clamp01(static_cast<float>(now - moment) / kBlendSeconds); };

    // The state kept is the one of the game's own moment, which the game asks about; the one drawn may be a step on.
    current = Followed(current, engine().Time());
    const Playing shown = Followed(current, now);
    // After 0.03 of the 0.12 seconds the new state weighs 0.25 and the old one 0.75. Without a
    // change to blend, the old one weighs 0 and Apply skips it.
    const float blend = changedAt ? blendSince(*changedAt) : 1;
    Apply(set->states[previous.state].clip, now - previous.since, 1 - blend);
    Apply(set->states[shown.state].clip, now - shown.since, blend);

    for (std::size_t i = 0; i < flags.size(); ++i) {
        const auto& [name, whileSet, whenCleared] = set->flags[i];
        const FlagState& flag = flags[i];
        if (flag.on) {
            Apply(whileSet, now - *flag.setAt, 1);
        } else if (whenCleared) {
            // A flag never set has no `clearedAt`, so the full length is passed to show the clip's
            // end.
            Apply(*whenCleared, flag.clearedAt ? now - *flag.clearedAt : whenCleared->length, 1);
        } else if (flag.clearedAt) {
            // The clip runs on from when it was set while its weight falls to 0, so clearing
            // causes no jump.
            Apply(whileSet, now - *flag.setAt, 1 - blendSince(*flag.clearedAt));
        }
    }
    if (IsLeaving()) Apply(*set->exit, now - *leftAt, 1);
}

void Animator::Apply(const Clip& clip, double seconds, float weight) {
    if (weight <= 0) return;
    // A clip of no length counts as finished. In a loop only the fraction stays: 0.9 seconds into
    // a 0.4 second clip is 2.25 lengths, so 0.25.
    double share = clip.length > 0 ? seconds / clip.length : 1;
    if (clip.loops) share -= std::floor(share);
    for (const Clip::Track& track : clip.tracks) {
        if (Object* part = Part(track.part)) {
            AddToPose(part->DrawnPose(), track, Sample(track.keys, static_cast<float>(share)), weight);
        }
    }
}

Object* Animator::Part(const std::string& name) {
    if (name.empty()) return &object();
    // Names are compared by content, but only a pointer to the track's own string is kept, which
    // lives as long as `set`. A part not found is looked for again the next time.
    auto known = std::find_if(parts.begin(), parts.end(), [&](const auto& part) { return *part.first == name; });
    if (known == parts.end()) known = parts.insert(known, {&name, nullptr});
    if (!known->second) known->second = object().FindChild(name);
    return known->second;
}

}  // namespace brisk
