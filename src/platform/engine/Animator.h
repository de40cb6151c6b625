#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace brisk {

/// A value at a share (0 to 1) of a clip's length, and how it is reached from the key before.
struct Key {
    float at, value;
    Ease ease = Ease::smooth;
};

/// Tweens of named objects below the animator; the empty name is the animator's own object. They add to where the
/// code has put things and are seen only in the picture. A part that does not exist is passed over.
///
///     Clip(0.3f).Scale("", {{0, 0.6f}, {1, 1, Ease::overshoot}}).Alpha("shade", {{0, 0}, {1, 1}})
class Clip {
public:
    enum class Channel { x, y, scale, scaleX, scaleY, turn, alpha, tint };
    struct Track {
        std::string part;
        Channel channel;
        std::vector<Key> keys;
        Color color;
    };
    using Keys = std::vector<Key>;

    explicit Clip(float seconds) : length(seconds) {}
    Clip& X(std::string part, Keys keys) { return Add({std::move(part), Channel::x, std::move(keys), {}}); }
    Clip& Y(std::string part, Keys keys) { return Add({std::move(part), Channel::y, std::move(keys), {}}); }
    Clip& Scale(std::string part, Keys keys) { return Add({std::move(part), Channel::scale, std::move(keys), {}}); }
    Clip& ScaleX(std::string part, Keys keys) { return Add({std::move(part), Channel::scaleX, std::move(keys), {}}); }
    Clip& ScaleY(std::string part, Keys keys) { return Add({std::move(part), Channel::scaleY, std::move(keys), {}}); }
    /// Degrees, anticlockwise.
    Clip& Turn(std::string part, Keys keys) { return Add({std::move(part), Channel::turn, std::move(keys), {}}); }
    Clip& Alpha(std::string part, Keys keys) { return Add({std::move(part), Channel::alpha, std::move(keys), {}}); }
    /// The keys say how much of the colour is multiplied in.
    Clip& Tint(std::string part, Color color, Keys keys) {
        return Add({std::move(part), Channel::tint, std::move(keys), color});
    }
    /// Without this a clip holds its last keys.
    Clip& Loop();
    /// The state that follows when this one has played.
    Clip& Then(std::string state);

    float length;
    bool loops = false;
    std::string next;
    std::vector<Track> tracks;

private:
    Clip& Add(Track track);
};

/// Keys that go from one value to another and back, for loops.
Clip::Keys Swing(float from, float to);

/// The states and flags of one kind of thing. Copies are cheap; keep a much-used set in a `static const`.
class Animations {
public:
    /// The first state plays whenever the object is switched on. `Clip(0)` is a state of rest.
    Animations& State(std::string name, Clip clip);
    /// A flag's clip plays on top of the state while the flag is set, and eases away when it is cleared.
    Animations& Flag(std::string name, Clip whileSet);
    /// A flag with a clip for each way. Until it is first set, the end of `whenCleared` shows.
    Animations& Flag(std::string name, Clip whileSet, Clip whenCleared);
    /// In the interface: seen after the object is switched off, when it no longer counts for anything.
    Animations& Exit(Clip clip);

private:
    friend class Animator;
    struct Set;
    Set& Edit();
    std::shared_ptr<Set> set;
};

/// Plays animations. All that it keeps is when things began, so it costs nothing while it is not drawn.
/// An unknown state or flag is logged as an error.
class Animator final : public Component {
public:
    explicit Animator(Animations animations);

    /// From the start, or from a share of the state's length.
    void Play(std::string_view state, float startShare = 0);
    void SetFlag(std::string_view flag, bool on);
    bool Flag(std::string_view flag) const;
    /// Back to the first state, with every flag cleared.
    void Rebind();

    float StateLength() const;
    /// Lengths of the state played so far; it goes on counting past 1.
    float NormalizedTime() const;
    /// Switched off, but still playing its exit.
    bool IsLeaving() const;

private:
    struct Playing {
        int state = 0;
        double since = 0;
    };
    struct FlagState {
        bool on = false;
        std::optional<double> setAt, clearedAt;
    };
    void OnEnable() override;
    void OnDisable() override;
    void OnPose() override;
    /// What `playing` has become by `moment`, through the states that follow one another on their own.
    Playing Followed(Playing playing, double moment) const;
    void Apply(const Clip& clip, double seconds, float weight);
    Object* Part(const std::string& name);

    std::shared_ptr<const Animations::Set> set;
    Playing current, previous;
    std::optional<double> changedAt, leftAt;
    std::vector<FlagState> flags;
    std::vector<std::pair<const std::string*, Ref<Object>>> parts;
    bool wasSeen = false;
    bool wasPlayed = false;  ///< while switched off, so that state comes first
};

}  // namespace brisk
