#include "story/views/HintPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "castle/rules/MergeRules.h"
#include "meta/views/Cheer.h"
#include "meta/views/Hud.h"
#include "meta/views/Pieces.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"

namespace brisk {
namespace {

constexpr int hintLineLength = 30;

/// The top card fits between the two columns of side buttons, captions and all, on the narrowest screen.
constexpr Vec2 topSize{444, 164}, bottomSize{680, 156};

Animations CardAnimations() {
    return Animations()
        .State("open", Clip(0.32f).Scale("", {{0, 0.7f}, {1, 1, Ease::overshoot}}).Alpha("", {{0, 0}, {0.5f, 1}}))
        .Exit(Clip(0.15f).Alpha("", {{0, 1}, {1, 0}}));
}

/// Morgana's head and shoulders, leaning on the card's lower edge and rising above its upper one, at the side where
/// its lines begin and turned towards them.
Object& AddSpeaker(Object& card) {
    Object& speaker =
        kit::AddImage(card, "portraits/MORGANA", kit::AsRead(card, {{98, 30}, {160, 190}, anchor::left})).object();
    speaker.SetScale({-kit::ReadingDirection(card), 1});
    return speaker;
}

/// A row of so many of an item, with a plus between each two.
Object& AddMergeRow(Object& card, int count) {
    Object& row = kit::AddBox(card, fmt::format("mergeHintImage{}", count), kit::Fill());
    kit::AddLabel(row, Translated(card, "hint_merge_caption"), {{0, 42}, {400, 38}}, kit::Brown(25));
    // More of them spread wider across the card, and their pictures and pluses shrink to fit.
    const float span = count > 3 ? 352.0f : 256.0f, pitch = span / static_cast<float>(count - 1),
                shrink = std::min(1.0f, pitch / 128);
    for (int index = 0; index < count; ++index) {
        const float x = pitch * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
        Object& item = kit::AddImage(row, "", {{x, -18}, Vec2(88, 80) * shrink}).object();
        item.SetName("item");
        item.Add<Animator>(Animations().State("lean", Clip(1.2f).X("", Swing(0, -x / 12)).Loop()));
        if (index > 0) kit::AddLabel(row, "+", {{x - pitch / 2, -16}, Vec2(48)}, kit::Brown(36 * shrink));
    }
    return row;
}
}  // namespace

GuidanceLayers::GuidanceLayers(const Hud& hud)
    : overCastle(kit::AddCanvas(*hud.mainUI, "GuidanceOverCastle", kit::order::hud + 1)),
      overPanels(kit::AddCanvas(*hud.mainUI, "GuidanceOverPanels", kit::order::guidance)) {}

HintPanel::HintPanel(const GuidanceLayers& layers, Edge edge) : layers(layers) {
    const bool isTop = edge == Edge::top;
    const std::string name = isTop ? "HintPanel" : "HintPanelBottom";
    Object& card =
        kit::AddBox(*layers.overCastle, name, isTop ? FromTop(0, 186, topSize) : FromBottom(0, 0, bottomSize));
    card.Hide();
    root = card;
    card.Add<Image>("ui/goals_frame");
    card.Add<Animator>(CardAnimations());

    const Align side = card.engine().localization().IsRightToLeft() ? Align::right : Align::centre;
    text = kit::AddLabel(card, "", kit::AsRead(card, kit::Fill(isTop ? 32 : 186, 20, 32, 26)),
                         kit::Brown(isTop || side == Align::right ? 25 : 27, side));
    if (isTop) {
        for (const int count : {smallestMerge, bonusMerge}) mergeRows.push_back(AddMergeRow(card, count));
    } else {
        speaker = AddSpeaker(card);
        shortImage = kit::AddImage(card, "", kit::AsRead(card, {{102, 4}, Vec2(104), anchor::left}));
        shortImage->object().Add<Animator>(Hover());
    }
    // The top card's is down at the right, where the round side buttons leave room and the captions of the offers on
    // the left do not hang; the bottom card's is at the end of its lines, away from Morgana.
    const kit::Place corner{{-26, 16}, Vec2(76), anchor::bottomRight};
    closeButton = kit::AddRoundButton(card, name + "Close", "icons/close", isTop ? corner : kit::AsRead(card, corner),
                                      kit::Hue::red);
}

void HintPanel::Open(std::string_view term, Over over) {
    shownTerm = term;
    root->Hide();
    root->SetParent(over == Over::castle ? *layers.overCastle : *layers.overPanels);
    root->MakeFirstSibling();
    text->SetText(term.empty() ? ""
                               : root->engine().localization().SplitLines(Translated(*root, term), hintLineLength));
    closeButton->object().Hide();
    for (const Ref<Object>& row : mergeRows) row->Hide();
    if (speaker) speaker->Show();
    if (shortImage) shortImage->SetPicture("");
    root->Show();
}

void HintPanel::Show(std::string_view term, Over over) {
    if (!Says(term)) Open(term, over);
}

void HintPanel::ShowShort(std::string_view term, std::string_view picture) {
    Open(term, Over::castle);
    speaker->Hide();
    shortImage->SetPicture(picture);
}

void HintPanel::ShowMerge(std::string_view picture, int count) {
    if (!Says("")) Open("", Over::castle);
    for (const Ref<Object>& row : mergeRows) {
        const auto parts = row->Children();
        const bool fits = std::ranges::count(parts, "item", &Object::Name) == count;
        row->SetActive(fits);
        if (!fits) continue;
        for (Object* part : parts) {
            if (part->Name() == "item") part->Get<Image>()->SetPicture(picture);
        }
    }
}

}  // namespace brisk
