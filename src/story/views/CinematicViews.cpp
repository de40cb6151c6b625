/*
 * Builds the overlay for cut-scenes on one canvas: a rainbow with a word of praise, a stripe at
 * the top and bottom of the screen, and a ribbon for a creature's name. AddCinematicView puts the
 * parts together and returns references through which the caller shows, hides and animates them.
 * StripeHeight is shared, so that the rainbow and the ribbon are placed in relation to the
 * stripes.
 */
#include "story/views/CinematicViews.h"

#include "meta/views/Pieces.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Particles.h"

namespace brisk {
namespace {

constexpr float stripeShare = 0.095f;  ///< of the screen's height

// Read once, when the view is built: a screen 2000 high gives stripes of 190, and they do not
// follow a later change of size.
float StripeHeight(const Object& canvas) { return stripeShare * canvas.engine().ScreenSize().y; }

// The sign of edge.y makes one function serve both edges. With an edge.y of 0.5 and a height of
// 190, outward is 190: the stripe's centre rests 95 inside the edge, and the clip brings it in
// from a full height further out.
Animator& AddStripe(Object& stripes, Vec2 edge) {
    const float height = StripeHeight(stripes), outward = 2 * edge.y * height;
    Object& stripe = kit::AddBox(stripes, "stripe", {{0, -outward / 2}, {0, height}, edge, Stretch::width});
    stripe.Add<Image>(Color::Hex(0x1c0c33));
    // Anchored to the opposite edge of the stripe, so the trim runs along the side that faces the
    // scene.
    kit::AddBox(stripe, "trim", {{0, edge.y * 4}, {0, 4}, -edge, Stretch::width}).Add<Image>(Color::Hex(0xe5a82e));
    return stripe.Add<Animator>(Animations()
                                    .State("open", Clip(0.45f).Y("", {{0, outward}, {1, 0, Ease::out}}))
                                    .Flag("isFinished", Clip(0.45f).Y("", {{0, 0}, {1, outward, Ease::in}})));
}

void AddRainbow(CinematicView& view, Object& canvas) {
    Object& popup = kit::AddBox(canvas, "rainbowMagicPopup", kit::Fill());
    popup.Hide();
    view.rainbowMagicPopup = popup;
    kit::AddBox(popup, "blush", kit::Fill()).Add<Image>(Color::Hex(0xff4db3, 0.06f));
    kit::AddRays(popup, {{}, Vec2(1900)}, Color::Hex(0xffffff, 0.09f));

    Object& arch = kit::AddImage(popup, "fx/rainbow", FromTop(0, StripeHeight(canvas) + 130, {540, 284})).object();
    view.awesomeWord = kit::AddLabel(arch, Translated(canvas, "story_awesome"), {{0, -84}, {560, 110}},
                                     kit::Outlined(72, kit::Hue::violet))
                           .object();
    // The clips below find the word by this name, so the two must change together.
    view.awesomeWord->SetName("awesomeWord");

    const ParticleStyle confetti{.picture = "fx/confetti",
                                 .rate = 26,
                                 .life = {2, 3},
                                 .size = {20, 34},
                                 .speed = {180, 340},
                                 .direction = -90,
                                 .spread = 40,
                                 .area = {900, 60},
                                 .turn = {0, 360},
                                 .spin = {-240, 240},
                                 .colors = {Color::Hex(0xff8ac8), Color::Hex(0x9be8ff), Color::Hex(0xc2f55e),
                                            Color::Hex(0xffc52e), Color::Hex(0xdc9cff)}};
    kit::AddBox(popup, "confetti", {.from = anchor::top}).Add<Particles>(std::vector{confetti});

    // Key times are shares of the clip's length. In the opening of 0.7 seconds the fade ends at
    // 0.4, which is 0.28 seconds in, and the word starts to grow just then; the arch reaches full
    // size at 0.49 seconds. The glow then loops until the popup is hidden.
    popup.Add<Animator>(Animations()
                            .State("open", Clip(0.7f)
                                               .Alpha("", {{0, 0}, {0.4f, 1}})
                                               .Scale("fx/rainbow", {{0, 0.2f}, {0.7f, 1, Ease::overshoot}})
                                               .Scale("awesomeWord", {{0.4f, 0}, {1, 1, Ease::overshoot}})
                                               .Then("glow"))
                            .State("glow", Clip(1.4f).Scale("awesomeWord", Swing(1, 1.07f)).Loop())
                            .Exit(Clip(0.35f).Alpha("", {{0, 1}, {1, 0}})));
}

void AddName(CinematicView& view, Object& canvas) {
    // The offset is to the ribbon's centre, so with a height of 110 its lower edge stays 65 above
    // the stripe.
    Object& ribbon = kit::AddImage(canvas, "ui/ribbon", FromBottom(0, StripeHeight(canvas) + 120, {600, 110})).object();
    ribbon.Hide();
    ribbon.Add<Animator>(PopInAndOut());
    view.newCreatureName = ribbon;
    // Left empty here; the caller sets the name before showing the ribbon.
    view.newCreatureNameText = kit::AddLabel(ribbon, "", kit::Fill(80, 12, 80, 32), kit::Outlined(40, kit::Hue::red));
}

}  // namespace

CinematicView AddCinematicView(Object& parent) {
    CinematicView view;
    Object& canvas = kit::AddCanvas(parent, "Cinematic", kit::order::guidance);
    AddRainbow(view, canvas);
    // Both stripes hang from this one object, so hiding it hides the pair.
    view.cinematicStripes = kit::AddBox(canvas, "cinematicStripes", kit::Fill());
    view.cinematicStripes->Hide();
    view.cinematicStripeTop = AddStripe(*view.cinematicStripes, anchor::top);
    view.cinematicStripeBottom = AddStripe(*view.cinematicStripes, anchor::bottom);
    AddName(view, canvas);
    return view;
}

}  // namespace brisk
