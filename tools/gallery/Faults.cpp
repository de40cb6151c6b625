#include "gallery/Faults.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "castle/BoardCastle.h"
#include "drive/Harness.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/draw/Typesetter.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollList.h"
#include "platform/kit/Kit.h"
#include "platform/services/Services.h"
#include "story/views/Pointers.h"

namespace brisk {
namespace {

constexpr float kSmallestLetters = 17;
/// As large as the box that every button takes touches over.
constexpr float kSmallestFace = Touchable::kSmallestTarget;

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Grown(1).Contains(inner.min) && outer.Grown(1).Contains(inner.max);
}

bool HasEnglishWord(std::string_view text) {
    const auto areLetters = [](unsigned char a, unsigned char b) { return std::isalpha(a) && std::isalpha(b); };
    return std::ranges::adjacent_find(text, areLetters) != text.end();
}

/// It is in a list, and not wholly scrolled into view.
bool IsCutOff(const Object& object, const Rect& area) {
    for (const Object* outer = object.Parent(); outer; outer = outer->Parent()) {
        if (outer->Get<ClipBox>() && !Encloses(outer->WorldBox(), area)) return true;
    }
    return false;
}

/// One look at one screen.
class Survey {
public:
    Survey(Engine& engine, Typesetter& typesetter)
        : engine(engine), typesetter(typesetter), shown(engine.interface().ShownObjects()) {
        for (const Object* object : shown) {
            if (const auto* text = object->Get<Text>(); text && !text->GetText().empty()) Check(*text);
            if (const auto* button = object->Get<Button>()) Check(*button);
        }
        CheckKinds();
        for (const Object* object : shown) {
            if (const auto* arrow = object->Get<TutorialArrow>(); arrow && arrow->ShownTarget()) Check(*arrow);
        }
        const Object* board = engine.FindByTag(BoardCastle::objectTag);
        const Camera* camera = engine.MainCamera();
        if (board && camera && camera->object().Layer() == board->Layer()) CheckBubbles(*board, camera->ToScreen());
    }

    std::vector<std::string> faults;

private:
    struct Writing {
        std::string words;
        Rect area;
    };

    void Check(const Text& text) {
        const Object& object = text.object();
        const std::string words = WithoutIsolates(text.GetText());
        if (engine.localization().IsRightToLeft() && HasEnglishWord(words)) Note("\"{}\" is not translated", words);

        const TextLayout layout = typesetter.Set(text.GetText(), {object.Size(), text.style.size, text.style.align});
        const float size = layout.size * Length(object.World().y);
        if (size < kSmallestLetters) Note("\"{}\" is only {:.1f} units high", words, size);

        const Rect area = object.World()(layout.extent);
        if (IsCutOff(object, area) || IsCovered(object)) return;
        if (!Encloses(Screen(), area)) Note("\"{}\" leaves the screen", words);
        // Letters that are turned, or set one by one, reach less far than their boxes.
        if (object.Rotation() != 0 || words.size() == 1) return;
        for (const Writing& other : written) {
            if (other.area.Overlaps(area.Grown(-2))) Note("\"{}\" overlaps \"{}\"", words, other.words);
        }
        written.push_back({words, area});
    }

    void Check(const Button& button) {
        const Object& object = button.object();
        if (IsCutOff(object, object.World()(button.TouchBox())) || IsCovered(object)) return;
        if (!Encloses(Screen(), object.WorldBox())) Note("{} leaves the screen", object.Name());
        // The touch box reaches beyond a small face, but a finger aims at what it sees.
        if (const Vec2 face = object.WorldBox().Size(); std::min(face.x, face.y) < kSmallestFace) {
            Note("{} is drawn only {:.0f} by {:.0f} units", object.Name(), face.x, face.y);
        }
        for (const Vec2 way : {Vec2{1, 0}, Vec2{0, 1}}) {
            const float span = Reach(button, way) + Reach(button, -way);
            if (span < Touchable::kSmallestTarget - 2)
                Note("{} can be touched over only {} units", object.Name(), span);
        }
    }

    /// The buttons of one kind in one list, such as each row's Wake, are drawn at one size with letters of one size,
    /// so that the rows line up. A kind is a name but for the row's tag or number at its end.
    void CheckKinds() {
        struct Kind {
            const Object* list;
            std::string name;
            Vec2 face;
            float letters;
            bool isNoted = false;
        };
        std::vector<Kind> kinds;
        for (const Object* object : shown) {
            const auto* button = object->Get<Button>();
            // A card that holds buttons of its own is a row, not a button of the row.
            if (!button || kit::HoldsAButton(*object) || !object->Parent() || !object->Parent()->Parent()) continue;
            const Object* list = object->Parent()->Parent();
            for (const Object* outer = object->Parent(); outer; outer = outer->Parent()) {
                if (outer->Get<ScrollList>()) {
                    list = outer;
                    break;
                }
            }
            std::string name = object->Name().substr(0, object->Name().find('_'));
            while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
            float letters = 0;
            for (const Object* part : object->Children()) {
                if (const auto* text = part->Get<Text>(); part->IsActive() && text && !text->GetText().empty()) {
                    letters = text->style.size * Length(part->World().y);
                }
            }
            const Kind kind{list, name, object->WorldBox().Size(), letters};
            const auto same = [&](const Kind& other) { return other.list == list && other.name == name; };
            const auto other = std::ranges::find_if(kinds, same);
            if (other == kinds.end()) {
                kinds.push_back(kind);
            } else if (!other->isNoted &&
                       (Length(other->face - kind.face) > 1 || std::abs(other->letters - kind.letters) > 0.5f)) {
                other->isNoted = true;
                Note(
                    "{} is drawn at {:.0f} by {:.0f} with letters of {:.0f}, and at {:.0f} by {:.0f} with {:.0f} in "
                    "the "
                    "same list",
                    name, other->face.x, other->face.y, other->letters, kind.face.x, kind.face.y, kind.letters);
            }
        }
    }

    /// An arrow stands beside its button, and covers neither it nor the words, bars and buttons of the card it is on
    /// and of the cards beside that. Its tip may touch the button's rim.
    void Check(const TutorialArrow& arrow) {
        const Object& target = *arrow.ShownTarget();
        const Object& card = target.Parent()->Parent() ? *target.Parent()->Parent() : *target.Parent();
        std::vector<std::pair<std::string, Rect>> parts;
        // Its head may come in over the button's face, but not over what is written on it.
        for (const Object* part : target.Children()) {
            if (const auto* text = part->Get<Text>(); part->IsActive() && text && !text->GetText().empty()) {
                const TextLayout layout =
                    typesetter.Set(text->GetText(), {part->Size(), text->style.size, text->style.align});
                parts.emplace_back(WithoutIsolates(text->GetText()), part->World()(layout.extent));
            }
        }
        const Rect face = target.WorldBox().Grown(-14);
        const auto gather = [&](const auto& self, const Object& object) -> void {
            for (const Object* part : object.Children()) {
                if (!part->IsActive() || part == &target) continue;
                if (const auto* text = part->Get<Text>(); text && !text->GetText().empty()) {
                    const TextLayout layout =
                        typesetter.Set(text->GetText(), {part->Size(), text->style.size, text->style.align});
                    parts.emplace_back(WithoutIsolates(text->GetText()), part->World()(layout.extent));
                } else if ((part->Get<Button>() && !kit::HoldsAButton(*part)) || kit::IsBar(*part)) {
                    parts.emplace_back(part->Name(), part->WorldBox());
                }
                self(self, *part);
            }
        };
        gather(gather, card);

        // Points over the arrow's picture, short of its blunt end and its rounded tip, at both ends of its bob (which
        // moves the picture 30 units of the arrow's back along itself).
        const Object& picture = *arrow.object().Children().front();
        const Picture* drawn = picture.Get<Sprite>()->GetPicture();
        if (!drawn) return;
        const Rect body = drawn->bounds;
        // An arrow squashed so far that its head is wider than it is long reads as a blob, and one shorter than the
        // icons on the buttons it points at is not seen as an arrow: it keeps three quarters of its own proportions,
        // and its length.
        constexpr float kMostSquashed = 0.75f;
        const float length = Length(picture.World().y) * body.Size().y;
        const float squash = picture.Scale().y / picture.Scale().x;
        if (length < TutorialArrow::shortestArrow - 0.5f || squash < kMostSquashed) {
            Note("the arrow at {} is a stub, {:.0f} units long and squashed to {:.2f}", target.Name(), length, squash);
        }
        const Vec2 bob = Vec2(0, 30) / picture.Scale().y;
        const auto covers = [&](const Rect& box, int fromAlong) {
            for (int across = 1; across < 4; ++across) {
                for (int along = fromAlong; along < 8; ++along) {
                    const Vec2 local = body.min + body.Size() * Vec2(across / 4.0f, along / 8.0f);
                    if (box.Contains(picture.World()(local)) || box.Contains(picture.World()(local + bob))) return true;
                }
            }
            return false;
        };
        // The tip is at the picture's origin and the tail at its top: the last quarter stands off the button.
        constexpr int tailQuarter = 6;
        if (covers(face, tailQuarter)) Note("the arrow at {} covers \"{}\"", target.Name(), target.Name());
        for (const auto& [name, box] : parts) {
            if (covers(box, 1)) Note("the arrow at {} covers \"{}\"", target.Name(), name);
        }
    }

    /// How far from its middle a finger still finds the button.
    float Reach(const Button& button, Vec2 way) const {
        float reach = 0;
        for (; reach < Touchable::kSmallestTarget; ++reach) {
            const Vec2 point = button.object().Position() + way * (reach + 0.5f);
            if (!Screen().Contains(point) || engine.interface().HitTest(point) != &button) break;
        }
        return reach;
    }

    /// Its middle lies behind a shade, a page or a card that is not part of it, such as a hint's card over a list.
    bool IsCovered(const Object& object) const {
        constexpr float kWidestButton = 480;
        const auto place = std::ranges::find(shown, &object);
        return std::any_of(place + 1, shown.end(), [&](const Object* later) {
            return (later->Get<Touchable>() || later->Get<Image>()) && later->Size().x > kWidestButton &&
                   later->WorldBox().Contains(object.Position());
        });
    }

    /// The bubbles over the castle's items and buildings: each read whole or not at all, apart from the others.
    void CheckBubbles(const Object& board, const Transform& toScreen) {
        std::vector<Writing> bubbles;
        std::vector<const Object*> open{&board};
        while (!open.empty()) {
            const Object* object = open.back();
            open.pop_back();
            for (const Object* child : object->Children()) {
                if (child->IsActive()) open.push_back(child);
            }
            if (object->Name() != "hintBar") continue;
            const Text* text = object->GetInChildren<Text>();
            if (!text || !text->object().IsActive() || text->GetText().empty()) continue;
            const Object& label = text->object();
            const std::string words = WithoutIsolates(text->GetText());
            const TextLayout layout =
                typesetter.Set(text->GetText(), {label.Size(), text->style.size, text->style.align});
            const Transform world = toScreen * label.World();
            const float size = layout.size * Length(world.y);
            const Rect area = world(layout.extent);
            if (!area.Overlaps(Screen())) continue;
            if (size < kSmallestLetters) Note("the bubble \"{}\" is only {:.1f} units high", words, size);
            if (!Encloses(Screen(), area)) Note("the bubble \"{}\" is cut by the screen's edge", words);
            for (const Writing& other : bubbles) {
                if (other.area.Overlaps(area.Grown(-2))) Note("the bubble \"{}\" overlaps another", words);
            }
            bubbles.push_back({words, area});
            Rect drawn = area;
            for (const Object* part : label.Parent()->Children()) {
                if (part->IsActive() && part->Get<Image>()) drawn = drawn.Joined(toScreen(part->WorldBox()));
            }
            // A far pointer's badge stands on the interface, over the castle.
            for (const Object* badge : shown) {
                const auto* image = badge->Get<Image>();
                if (!image || image->PictureName() != "ui/round_violet" || !badge->Parent() ||
                    badge->Parent()->Name() != "FarPointer") {
                    continue;
                }
                if (badge->WorldBox().Grown(-2).Overlaps(drawn)) Note("a far pointer covers the bubble \"{}\"", words);
            }
        }
    }

    Rect Screen() const { return {{}, engine.ScreenSize()}; }

    template <class... Arguments>
    void Note(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        faults.push_back(fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    Engine& engine;
    Typesetter& typesetter;
    std::vector<Object*> shown;
    std::vector<Writing> written;
};

}  // namespace

std::vector<std::string> FaultsOnScreen(const Harness& game) {
    Engine& engine = game.engine();
    Typesetter typesetter(engine.services().assets, engine.log());
    return Survey(engine, typesetter).faults;
}

}  // namespace brisk
