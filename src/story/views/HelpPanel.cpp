/*
 * Builds a scrolling page with a card for each row of a fixed table, each card setting a picture
 * in a well beside a title and text looked up by the topic's name.
 */
#include "story/views/HelpPanel.h"

#include <array>

#include "meta/views/Hud.h"
#include "meta/views/Pieces.h"

namespace brisk {
namespace {

struct Topic {
    const char* name;  ///< its terms are "help_<name>_title" and "help_<name>_text"
    const char* picture;
    Look look = Look::normal;
};

// Cards are added in this order. The count must match the rows: a larger one leaves topics with a
// null name, which AddTopic cannot append to a string.
constexpr std::array<Topic, 10> topics{{
    {"merge", "items/Castle_Chair_03"},
    {"five", "icons/merge"},
    {"doors", "icons/key"},
    {"crystals", "icons/dark_crystal"},
    {"work", "items/CarriedBox"},
    {"eggs", "items/Random_Egg"},
    {"sleep", "icons/sleep"},
    {"ruins", "items/Castle_Ruins_01"},
    {"curses", "items/Castle_Armchair_03", Look::grey},
    {"treasury", "icons/coins"},
}};

void AddTopic(Object& list, const Topic& topic) {
    const std::string term = std::string("help_") + topic.name;
    Object& card = kit::AddImage(list, "ui/card", {}).object();
    Object& well = kit::AddImage(card, "ui/stage_pale", kit::AsRead(card, {{94, 3}, Vec2(152), anchor::left})).object();
    kit::AddImage(well, topic.picture, kit::Fill(14)).look = topic.look;

    const Align side = kit::ReadingSide(list);
    // The title and text boxes meet without overlapping: in a cell 196 high, the title gets 196 -
    // 14 - 136 = 46, ending at 60, where the text begins.
    kit::AddLabel(card, Translated(list, term + "_title"), kit::AsRead(card, kit::Fill(188, 14, 28, 136)),
                  {.size = 30, .color = Color::Hex(0x6526b8), .align = side});
    kit::AddLabel(card, Translated(list, term + "_text"), kit::AsRead(card, kit::Fill(188, 60, 28, 22)),
                  kit::Brown(22, side));
}

}  // namespace

Object& AddHelpPanel(const Hud& hud) {
    const kit::Page page =
        kit::AddPage(*hud.panels, "HelpPanel", Translated(*hud.panels, "help_header"), hud.pageTopMargin);
    ScrollList& list = kit::AddList(*page.body, "HelpList", kit::Fill(), {680, 196}, 1);
    for (const Topic& topic : topics) AddTopic(list.Content(), topic);
    return *page.root;
}

}  // namespace brisk
