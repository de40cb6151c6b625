#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/Kit.h"

namespace brisk {

struct Hud;

/// The two canvases that guidance can lie on. A cut-scene hides both, with the rest of the interface.
struct GuidanceLayers {
    explicit GuidanceLayers(const Hud& hud);

    Ref<Object> overCastle;  ///< any panel or popup covers it
    Ref<Object> overPanels;
};

/// A card with one sentence of advice. Touches pass through it.
class HintPanel {
public:
    enum class Edge { top, bottom };
    enum class Over { castle, panels };

    HintPanel(const GuidanceLayers& layers, Edge edge);

    /// The card springs up anew unless it already says this. It has no close button until one is asked for.
    void Show(std::string_view term, Over over = Over::castle);
    /// A short text beside a picture.
    void ShowShort(std::string_view term, std::string_view picture);
    /// So many of an item as a merge takes, three or five, and no sentence.
    void ShowMerge(std::string_view picture, int count);
    void ShowCloseButton() const { closeButton->object().Show(); }
    void Hide() const { root->Hide(); }
    bool IsShown() const { return root->IsActiveSelf(); }
    bool Says(std::string_view term) const { return IsShown() && shownTerm == term; }

    Ref<Object> root;
    Ref<Button> closeButton;

private:
    void Open(std::string_view term, Over over);

    GuidanceLayers layers;
    std::string shownTerm;
    Ref<Text> text;
    Ref<Object> speaker;
    std::vector<Ref<Object>> mergeRows;
    Ref<Image> shortImage;
};

}  // namespace brisk
