#pragma once

#include <string_view>

#include "platform/engine/Graphic.h"

namespace brisk {

struct Picture;

/// A picture at its own size, with its origin on its object. Mirror it with a negative scale.
class Sprite final : public Graphic {
public:
    explicit Sprite(std::string_view picture = {}, int order = 0) : firstName(picture) { sortingOrder = order; }

    /// The empty name shows nothing.
    void SetPicture(std::string_view name);
    const Picture* GetPicture() const;
    Rect LocalBounds() const override;

    Look look = Look::normal;

private:
    void OnCreate() override { GetPicture(); }
    void OnDraw(Painter& painter) override;

    mutable std::string firstName;  ///< looked up once there is an engine to ask
    mutable const Picture* picture = nullptr;
};

/// A child of `parent` that shows a picture, named after it.
Sprite& AddSprite(Object& parent, std::string_view picture, int sortingOrder = 0, Vec2 position = {});

/// A child of `parent`, named "figure", that is a sorting group of the picture's parts. Each part is an object with
/// the part's name, jointed to its parent part, for an `Animator` to move. A picture without parts gives one, "body".
Object& AddFigure(Object& parent, std::string_view picture, int sortingOrder = 0);

}  // namespace brisk
