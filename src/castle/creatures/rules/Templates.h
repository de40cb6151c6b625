#pragma once

#include <functional>
#include <map>
#include <string>

namespace brisk {

class Json;

/// How likely each of the four things is that a creature may do next.
struct Weights {
    float statRoam = 0;
    float statWait = 0;
    float statWork = 0;           ///< on a ruin or a cursed item
    float statWorkFurniture = 0;  ///< at a work place
};

enum class Gait { walk, trot, hover, fly };

/// What the creatures of one family have in common.
struct CreatureTemplate {
    Gait gait = Gait::walk;
    float yOffset = 0;  ///< of the body above the floor, in world units
    Weights weights;
    float waitingTime = 0;  ///< mean seconds of a rest
};

/// What sets one story character apart. Offsets are in world units from its tile's centre.
struct CharacterTemplate {
    std::string picture;
    std::string cloudPicture;  ///< empty for one that flies without
    float xOffset = 0, yOffsetStand = 0, yOffsetFly = 0;
    float flightPace = 1;            ///< in a creature's walking speeds
    int facing = 0;                  ///< after a flight: 1 right, -1 left, 0 as it flew
    int timesToClickOriginal = 0;    ///< gifts in a round; only a giver has a thought bubble
    float timerToRestoreBubble = 0;  ///< seconds between rounds
};

/// The contents of assets/castle/figures.json.
struct FigureTemplates {
    /// Throws `DataError` for a value that makes no sense.
    static FigureTemplates Read(const Json& file);

    std::map<std::string, CreatureTemplate, std::less<>> creatures;    ///< by type
    std::map<std::string, CharacterTemplate, std::less<>> characters;  ///< by object tag
};

}  // namespace brisk
