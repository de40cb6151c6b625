#pragma once

#include <string>
#include <string_view>

#include "castle/creatures/rules/Templates.h"
#include "castle/creatures/views/Puppet.h"
#include "castle/views/Signs.h"

namespace brisk {

std::string CreaturePicture(std::string_view tag);

/// What a creature's whole body is doing. Work, a load and sleep are flags on top of this.
enum class Motion { idle, stroll, walk, dash, trudge, held, cheer };

/// How a creature looks. The work bar and the snores are made when they are first wanted.
struct CreatureView : Puppet {
    Ref<Object> furnitureBox;  ///< the load: a box, or a dragon's gold
    ValueBar actionBar;
    Ref<Object> sleepingFX;
    Motion motion = Motion::idle;

    /// Does nothing when that is playing already.
    void Play(Motion next);
    /// Back to standing, with its hands empty.
    void Reset();
    void Face(bool right);
    /// It steps back from its tile and strikes at what stands there.
    void ShowWork(bool shown) const;
    void ShowLoad(bool shown) const;
    void ShowSnores(bool shown);
    /// Empty, under a caption.
    void ShowActionBar(const std::string& caption);
    /// Springs out of nothing.
    void Appear() const;
};

CreatureView BuildCreatureView(Object& root, std::string_view tag, Gait gait, bool carriesGold);

}  // namespace brisk
