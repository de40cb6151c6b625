#pragma once

#include <optional>
#include <span>

#include "platform/kit/Kit.h"

namespace brisk {

struct BlankGoal;

/// One goal's picture and number.
struct GoalPanel {
    Ref<Animator> animator;
    Ref<Image> thisImage;
    Ref<Text> thisText;
    Ref<Object> checkMark;

    bool IsDone() const { return checkMark->IsActiveSelf(); }
    void MarkDone() const;
    /// Sends a copy of the picture here from a point of the screen, and answers in how many seconds it lands. Those
    /// with following numbers set off in turn.
    float FlyIn(Object& canvas, Vec2 from, int number) const;
    /// The picture swells as what flew to it lands.
    void Catch() const;
};

/// Shares the container's width among the goals.
std::vector<GoalPanel> AddGoalCells(Object& container, std::span<const BlankGoal> goals);

struct SpellButton {
    int number = 0;
    Ref<Button> button;
    Ref<Animator> animator;
    Ref<Image> face, icon;
    Ref<Object> counter, lockPlate;
    Ref<Text> charges, lockLabel;

    void ShowCharges(int count) const;
    void ShowLocked(std::string_view label) const;
    void SetChosen(bool isChosen) const;
};

/// The bars above and below the board.
struct LevelHud {
    static constexpr float barHeight = 170;           ///< of the screen that each of the two takes
    static constexpr float slideAwaySeconds = 0.45f;  ///< the bars and the spells leaving at the end

    Ref<Object> canvas;
    Ref<Animator> topBar, counterBox, shelf;
    Ref<Text> counterLabel, movesTimeCounter, goalsLabel;
    Ref<Object> goalGameParent;
    Ref<Button> pauseButton;
    Ref<Object> spellBar;
    std::vector<SpellButton> spellButtons;
    Ref<Object> fiveTurnsLeft;
    Ref<Text> turnsLeftText;

    /// A counter that is short throbs.
    void ShowCounter(std::string_view text, bool isShort) const;
    /// Sweeps a line of text across the board.
    void ShowBanner(std::string_view text) const;
};

LevelHud AddLevelHud(Object& parent);

/// A picture and a few words of advice.
struct LevelHintPanel {
    Ref<Object> root;
    Ref<Image> image;
    Ref<Text> text;

    /// Stands just above the board, whose top edge is that high on the screen. Where that would hide the top bar and
    /// the board's bottom edge is given, it stands under the board instead, over the spells; else over the top bar.
    void Show(std::string_view words, std::string_view picture, float boardTop,
              std::optional<float> boardBottom = {}) const;
};

/// It starts hidden.
LevelHintPanel AddHintPanel(Object& canvas, std::string name);

}  // namespace brisk
