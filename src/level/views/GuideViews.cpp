/*
 * Builds the dark mask, the hint panel and the pointing hand for a guided move; mask and hand get
 * their animators before they are hidden.
 */
#include "level/views/GuideViews.h"

#include "platform/engine/Sprite.h"

namespace brisk {

GuideViews AddGuideViews(Object& canvas) {
    GuideViews views;
    views.tutorialMask = kit::AddImage(canvas, "", kit::Fill());
    views.tutorialMask->color = Color{}.WithAlpha(0.62f);
    views.tutorialMask->object().Add<Animator>(Animations()
                                                   .State("darken", Clip(0.3f).Alpha("", {{0, 0}, {1, 1}}))
                                                   .Exit(Clip(0.2f).Alpha("", {{0, 1}, {1, 0}})));
    views.tutorialMask->object().Hide();

    views.tutorialHintPanel = AddHintPanel(canvas, "TutorialHint");

    Object& hand = AddSprite(canvas, "icons/hand").object();
    // The repeating tap dips twice in its half second, at 0.125 s and 0.375 s, the single one
    // once, at 0.2 s.
    views.morganaHand = hand.Add<Animator>(
        Animations()
            .Flag("isTap", Clip(0.5f).Scale("", {{0, 1}, {0.25f, 0.78f}, {0.5f, 1}, {0.75f, 0.78f}, {1, 1}}))
            .Flag("isTapOnce", Clip(0.5f).Scale("", {{0, 1}, {0.4f, 0.75f}, {1, 1}})));
    hand.Hide();
    return views;
}

}  // namespace brisk
