/*
 * Builds the start screen on one canvas: the title art first, then the first-run panel, the
 * loading panel and four notices. The view returned holds references to the panels and their
 * buttons, through which the caller shows them and reacts to presses.
 */
#include "state/views/StartView.h"

#include "platform/engine/Engine.h"

namespace brisk {
namespace {

using namespace kit;

void AddTitle(Object& canvas) {
    AddImage(canvas, "title/scene", Fill()).fit = Image::Fit::cover;

    // Picture and title share this box, and the animator sits on it, so both float as one.
    Object& crest = AddBox(canvas, "Crest", {{0, -230}, {660, 400}, anchor::top});
    AddImage(crest, "title/crest", Fill());
    AddLabel(crest, canvas.engine().Tr("start_title"), {{0, -60}, {480, 100}}, Outlined(76, Hue::night));
    crest.Add<Animator>(Animations().State("float", Clip(4).Y("", Swing(-5, 5)).Loop()));
}

/// It stands low and has no shade, to leave the castle in sight.
void AddFirstRunPanel(Object& canvas, StartView& view) {
    const Engine& engine = canvas.engine();
    view.startPopup = AddBox(canvas, "StartPopup", {{0, 215}, {660, 400}, anchor::bottom});
    Object& body = AddBox(*view.startPopup, "body", Fill());
    AddImage(body, "ui/panel", Fill());
    AddLabel(body, engine.Tr("start_welcome"), {{0, 100}, {570, 120}}, Brown(26));
    // The terms come first in the sentence above, and so first in the reading direction too.
    view.terms =
        AddButton(body, "TermsButton", engine.Tr("start_terms_title"), AsRead(body, {{-145, -4}, {276, 88}}), Hue::blue)
            .button;
    // The two buttons mirror each other: centres at -145 and 145 with a width of 276 leave a gap
    // of 14 between them.
    view.privacy = AddButton(body, "PrivacyButton", engine.Tr("start_privacy_title"),
                             AsRead(body, {{145, -4}, {276, 88}}), Hue::blue)
                       .button;
    view.ok = AddButton(body, "OKButton", engine.Tr("start_ok"), {{0, -118}, {300, 96}}).button;
    view.startPopup->Add<Animator>(PopupAnimations());
    view.startPopup->Hide();
}

// Returns the outer blocker and not the strip, so that showing or hiding it takes the banner and
// its text along.
Object& AddLoadingPanel(Object& canvas) {
    Object& panel = AddBlocker(canvas, "Loading");
    Object& strip = AddImage(panel, "ui/banner", {{0, 140}, {420, 96}, anchor::bottom}).object();
    AddLabel(strip, canvas.engine().Tr("start_loading"), Fill(20), Outlined(34));
    panel.Hide();
    return panel;
}

}  // namespace

StartView BuildStartView(Object& root) {
    Object& canvas = AddCanvas(root, "StartCanvas", order::hud);
    StartView view;
    AddTitle(canvas);
    AddFirstRunPanel(canvas, view);
    view.loading = AddLoadingPanel(canvas);
    view.damagedSave = AddNotice(canvas, "DamagedSave", "start_damaged");
    // The term's title, "start_terms_title", is also the caption of the button in the first-run
    // panel, so a change to that text shows in both places.
    view.termsText = AddNotice(canvas, "TermsText", "start_terms");
    view.privacyText = AddNotice(canvas, "PrivacyText", "start_privacy");
    view.savingFails = AddSavingNotice(canvas);
    return view;
}

}  // namespace brisk
