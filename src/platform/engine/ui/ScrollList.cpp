/*
 * Keeps one number, `offset`, and places the content from it in each late frame. A finger's moves
 * change the offset and a smoothed velocity, which carries the list on after release until drag or
 * the spring at an end stops it. MaxOffset arranges the content's Grid first, so the limits match
 * the cells as they are now.
 */
#include "platform/engine/ui/ScrollList.h"

namespace brisk {
namespace {

constexpr float kGlideDrag = 3.5f;    ///< a second
constexpr float kSpring = 14;         ///< a second
constexpr float kPullPastEnd = 0.4f;  ///< share of the finger's move that the list follows beyond its ends

}  // namespace

void Grid::Arrange() {
    std::vector<Object*> cells = object().Children();
    std::erase_if(cells, [](const Object* cell) { return !cell->IsActiveSelf(); });
    const Vec2 pitch = cellSize + spacing;
    const float width = object().Size().x;
    const int count = static_cast<int>(cells.size());
    // The last cell needs no gap after it, hence the added spacing: cells of 100 with gaps of 10
    // in a width of 320 give 330 / 110 = 3.
    const int across = columns > 0 ? columns : std::max(1, static_cast<int>((width + spacing.x) / pitch.x));
    for (int i = 0; i < count; ++i) {
        // Five cells, 3 across, take columns -1, 0, 1 and then -1, 0: a short last row keeps to
        // its starting side, while a lone short row is centred.
        const float fromLeft = static_cast<float>(i % across) - static_cast<float>(std::min(across, count) - 1) / 2;
        const float column = fromRight ? -fromLeft : fromLeft;
        const int row = i / across;
        cells[i]->SetAnchor(anchor::top);
        cells[i]->SetSize(cellSize);
        cells[i]->SetLocalPosition({column * pitch.x, -padding - cellSize.y / 2 - static_cast<float>(row) * pitch.y});
    }
    const int rows = (count + across - 1) / across;
    object().SetHeight(std::max(static_cast<float>(rows) * pitch.y - spacing.y, 0.0f) + 2 * padding);
}

Object& ScrollList::Content() {
    if (!content) {
        content = object().AddChild("content");
        content->SetAnchor(anchor::top);
        content->SetSize({}, Stretch::width);
    }
    return *content;
}

void ScrollList::OnCreate() { object().Add<ClipBox>(); }

float ScrollList::MaxOffset() {
    if (auto* grid = Content().Get<Grid>()) grid->Arrange();
    return std::max(content->Size().y - object().Size().y, 0.0f);
}

void ScrollList::Arrange() { Content().SetLocalPosition({0, offset - Content().Size().y / 2}); }

void ScrollList::ScrollTo(float newOffset) {
    offset = std::clamp(newOffset, 0.0f, MaxOffset());
    velocity = 0;
    Arrange();
}

void ScrollList::Reveal(const Object& target) {
    // The first call puts the content in place for the current offset, since the target's position
    // is read from it. A target 50 below the middle gives y = -50 and so adds 50 to the offset.
    ScrollTo(offset);
    ScrollTo(offset - object().World().Undo(target.Position()).y);
}

void ScrollList::OnPress(Vec2 point) {
    isHeld = CanScroll();
    fingerY = point.y;
    velocity = 0;
}

void ScrollList::OnDrag(Vec2 point) {
    if (!isHeld) return;
    const float move = point.y - std::exchange(fingerY, point.y);
    offset += offset < 0 || offset > MaxOffset() ? move * kPullPastEnd : move;
    if (DeltaTime() > 0) velocity = Lerp(velocity, move / DeltaTime(), 0.5f);
}

void ScrollList::OnRelease(bool /*inside*/) { isHeld = false; }

void ScrollList::OnLateFrame() {
    const float end = MaxOffset();
    if (!isHeld) {
        offset += velocity * DeltaTime();
        const float inside = std::clamp(offset, 0.0f, end);
        // Past an end the speed dies away at 28 a second in place of 3.5, so a fast glide soon
        // yields to the spring.
        velocity *= std::exp(-(offset == inside ? kGlideDrag : 2 * kSpring) * DeltaTime());
        offset = Lerp(offset, inside, 1 - std::exp(-kSpring * DeltaTime()));
        if (std::abs(velocity) < 4) velocity = 0;
        if (std::abs(offset - inside) < 0.1f) offset = inside;
    }
    Arrange();
}

}  // namespace brisk
