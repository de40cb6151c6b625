/*
 * Shows the pretend store's checkout and the pretend ad's video on one canvas that outlives the
 * scenes. Both components are driven by polling: in each frame they ask their service for its
 * state and show or hide themselves to match. Their buttons only report to the service, which
 * keeps the state, so the next poll brings the result onto the screen. `AddStandInScreens` chooses
 * the components by the real type of the services.
 */
#include "app/StandInScreens.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Particles.h"
#include "platform/kit/Kit.h"
#include "platform/services/Ads.h"
#include "platform/services/Services.h"
#include "platform/services/StandIns.h"
#include "platform/services/Store.h"

namespace brisk {
namespace {

using namespace kit;

constexpr std::string_view screensTag = "StandInScreens";

// Mirrors the state of a `PretendCheckout`. It holds a plain reference, so the service must
// outlive the canvas that carries this component.
class CheckoutSheet final : public Component {
public:
    explicit CheckoutSheet(PretendCheckout& checkout) : checkout(checkout) {}

private:
    void OnCreate() override {
        popup = AddPopup(object(), "Checkout", Tr("checkout_header"), {640, 780}, Closing::byOwnButtons);
        Object& body = *popup.body;
        Object& well = AddImage(body, "ui/stage_pale", {{0, 110}, {550, 370}}).object();
        // The picture, the title and the price start empty, because the product is known only when
        // a checkout begins. `OnFrame` fills them in.
        picture = AddImage(well, "", {{0, 62}, {320, 210}});
        title = AddLabel(well, "", {{0, -76}, {510, 54}}, Brown(32));
        price = AddLabel(well, "", {{0, -136}, {400, 64}}, Outlined(44, Hue::green));
        AddLabel(body, Tr("checkout_no_charge"), {{0, -148}, {550, 110}}, Brown(27));
        // Neither button hides the sheet. They tell the checkout, and the sheet goes once
        // `ProductAtCheckout` returns null.
        AddButton(body, "CheckoutCancel", Tr("checkout_cancel"), {{-142, -285}, {266, 100}}, Hue::orange)
            .button->onClick = [this] { checkout.Cancel(); };
        AddButton(body, "CheckoutConfirm", Tr("checkout_confirm"), {{142, -285}, {266, 100}}).button->onClick = [this] {
            checkout.Confirm();
        };
    }

    void OnFrame() override {
        const ProductListing* product = checkout.ProductAtCheckout();
        // Only the popup's root is switched, not the canvas that carries this component, since the
        // video card uses the same canvas.
        popup.root->SetActive(product != nullptr);
        if (!product) return;
        picture->SetPicture(product->picture);
        title->SetText(Tr(product->title));
        price->SetText(checkout.PriceText(*product));
    }

    PretendCheckout& checkout;
    Popup popup;
    Ref<Image> picture;
    Ref<Text> title, price;
};

/// The spells circle round a hovering gift, under falling sparks.
void AddMagicShow(Object& stage) {
    constexpr std::string_view spells[] = {"icons/spell_shuffle", "icons/spell_lightning", "icons/spell_dragon",
                                           "icons/spell_star", "icons/spell_fireball"};
    // One turn in a clip of fixed length. The linear ease keeps the speed even, and a full circle
    // ends where it began, so the loop shows no jump.
    const auto turning = [](float degrees) {
        return Animations().State("turn", Clip(10).Turn("", {{0, 0}, {1, degrees, Ease::linear}}).Loop());
    };

    AddRays(stage, {{}, {760, 760}}, Color::Hex(0xdc9cff, 0.6f));
    AddImage(stage, "icons/gift", {{}, {200, 200}})
        .object()
        .Add<Animator>(Animations().State("bob", Clip(1.6f).Y("", Swing(-12, 12)).Turn("", Swing(-4, 4)).Loop()));
    Object& ring = AddBox(stage, "ring", {});
    // The ring turns by -360 degrees while each picture on it turns by 360 in the same time. The
    // two cancel out, so the spells travel round the gift but stay upright. Changing the length or
    // the ease of one alone would tilt them.
    ring.Add<Animator>(turning(-360));
    float angle = 90;
    for (std::string_view spell : spells) {
        AddImage(ring, spell, {Direction(angle) * 235.0f, {120, 120}}).object().Add<Animator>(turning(360));
        // The step follows from the length of the list: five spells stand 72 degrees apart, at 90,
        // 162, 234, 306 and 378, which is 18 again.
        angle += 360.0f / std::size(spells);
    }

    ParticleStyle sparks;
    sparks.rate = 14;
    sparks.area = {700, 700};
    sparks.life = {0.8f, 1.6f};
    sparks.size = {18, 44};
    sparks.gravity = {0, -40};
    sparks.fadeIn = 0.3f;
    sparks.colors = {Color::Hex(0xfff3a0), Color::Hex(0x9be8ff)};
    stage.AddChild("sparks").Add<Particles>(std::vector{sparks});
}

// Shows a `PretendVideo` and also moves its time forward. Like the sheet, it keeps a plain
// reference to a service that must outlive it.
class VideoCard final : public Component {
public:
    explicit VideoCard(PretendVideo& video) : video(video) {}

private:
    void OnCreate() override {
        card = AddBlocker(object(), "Video", Color::Hex(0x241650));
        card->Add<Animator>(Animations()
                                .State("appear", Clip(0.25f).Alpha("", {{0, 0}, {1, 1}}))
                                .Exit(Clip(0.25f).Alpha("", {{0, 1}, {1, 0}})));
        AddMagicShow(AddBox(*card, "stage", {{0, 30}}));
        AddLabel(*card, Tr("video_header"), {{0, 420}, {620, 90}}, Outlined(54, Hue::violet));
        AddLabel(*card, Tr("video_stand_in"), {{0, -350}, {620, 100}}, Outlined(30, Hue::violet));
        AddLabel(*card, Tr("video_close_warning"), {{0, -470}, {620, 70}}, Outlined(24));

        Object& knob = AddImage(*card, "ui/round_violet", {{80, -90}, {104, 104}, anchor::topLeft}).object();
        countdown = AddLabel(knob, "", Fill(14), Outlined(46, Hue::violet));
        AddRoundButton(*card, "VideoClose", "icons/close", {{-80, -90}, {96, 96}, anchor::topRight}, Hue::red).onClick =
            [this] { video.CloseEarly(); };
        card->Hide();
    }

    void OnFrame() override {
        // The time moves before the state is read, so the card reacts in the same frame in which
        // the video ends.
        video.Advance(DeltaTime());
        card->SetActive(video.IsPlaying());
        // Rounding up makes 4.2 seconds read as 5 and keeps a 1 on the screen through the whole
        // last second, so 0 does not appear while time is left.
        if (video.IsPlaying()) countdown->SetNumber(static_cast<int>(std::ceil(video.SecondsLeft())));
    }

    PretendVideo& video;
    Ref<Object> card;
    Ref<Text> countdown;
};

}  // namespace

void AddStandInScreens(Engine& engine) {
    // The tagged root survives scene changes, so finding it means that the screens are already in
    // place. A second canvas would poll the same services and advance the video twice in a frame.
    if (engine.FindByTag(screensTag)) return;
    Object& root = engine.Create("StandInScreens");
    root.SetTag(screensTag);
    root.Survive();

    Object& canvas = AddCanvas(root, "Device", order::device);
    // A cast of a pointer gives null when the service is of another type, and then no component is
    // added. The store and the ads are tested apart, so one can be pretended while the other is
    // real.
    if (auto* checkout = dynamic_cast<PretendCheckout*>(&engine.services().store)) canvas.Add<CheckoutSheet>(*checkout);
    if (auto* video = dynamic_cast<PretendVideo*>(&engine.services().ads)) canvas.Add<VideoCard>(*video);
}

}  // namespace brisk
