#pragma once

#include "castle/creatures/views/Puppet.h"

namespace brisk {

struct CharacterTemplate;

/// How a story character looks. Its animator has the flags "isFlying", "isAppear" and "isDisappear".
struct CharacterView : Puppet {
    Ref<Object> cloud;           ///< none for the balloon
    Ref<Object> thoughtsBubble;  ///< only for one that gives gifts
    Ref<Object> passengers;      ///< only for the balloon

    /// These two pass over what the character does not have.
    void ShowCloud(bool shown) const;
    void ShowBubble(bool shown) const;
};

CharacterView BuildCharacterView(Object& root, const CharacterTemplate& kind);

}  // namespace brisk
