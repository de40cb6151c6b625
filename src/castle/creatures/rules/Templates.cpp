/*
 * Turns the figures file into two lookup tables, one for creature families by type and one for
 * story characters by tag. The small readers check what the plain getters cannot, and report
 * through the value at fault.
 */
#include "castle/creatures/rules/Templates.h"

#include <algorithm>

#include "platform/services/Json.h"

namespace brisk {
namespace {

Gait ReadGait(const Json& value) {
    constexpr std::string_view names[] = {"walk", "trot", "hover", "fly"};
    const auto* found = std::ranges::find(names, value.Text());
    if (found == std::end(names)) value.Fail("must be walk, trot, hover or fly");
    // The position in `names` becomes the enum value, "hover" at 2 being Gait::hover, so both
    // lists must keep the same order. Fail must not return, or an unknown name would become 4.
    return static_cast<Gait>(found - names);
}

Weights ReadWeights(const Json& value) {
    const std::vector<float> weights = value.Floats();
    // Exactly four, checked before indexing; their order in the file is that of the fields in
    // Weights.
    if (weights.size() != 4) value.Fail("must hold four numbers: roam, wait, work and work place");
    return {weights[0], weights[1], weights[2], weights[3]};
}

}  // namespace

FigureTemplates FigureTemplates::Read(const Json& file) {
    FigureTemplates templates;
    for (const auto& [type, entry] : file["creatures"].Members()) {
        templates.creatures[type] = {.gait = ReadGait(entry["gait"]),
                                     .yOffset = entry["yOffset"].Float(),
                                     .weights = ReadWeights(entry["weights"]),
                                     .waitingTime = entry["waitingTime"].Float()};
    }
    for (const auto& [tag, entry] : file["characters"].Members()) {
        // The values with a fallback may be left out: without a cloud the figure is built like the
        // balloon, and without clicks it gets no thought bubble.
        templates.characters[tag] = {.picture = entry["picture"].Text(),
                                     .cloudPicture = entry["cloud"].Text(""),
                                     .xOffset = entry["xOffset"].Float(),
                                     .yOffsetStand = entry["yOffsetStand"].Float(),
                                     .yOffsetFly = entry["yOffsetFly"].Float(),
                                     .flightPace = entry["flightPace"].Float(),
                                     .facing = entry["facing"].Int(0),
                                     .timesToClickOriginal = entry["timesToClickOriginal"].Int(0),
                                     .timerToRestoreBubble = entry["timerToRestoreBubble"].Float(0)};
    }
    return templates;
}

}  // namespace brisk
