#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Graphic.h"

namespace brisk {

struct Picture;
class Texture;

/// A picture in its object's box. A nine-slice picture always fills the box.
class Image final : public Graphic {
public:
    enum class Fit {
        inside,   ///< as large as fits, in its own shape
        cover,    ///< as small as covers the box, in its own shape, and cut to the box
        stretch,  ///< takes the box's shape
    };

    explicit Image(std::string_view picture = {}, Fit fit = Fit::inside) : fit(fit), name(picture) {}
    /// A box of plain colour.
    explicit Image(Color solid) : isSolid(true) { color = solid; }

    /// The empty name shows nothing.
    void SetPicture(std::string_view newName);
    const std::string& PictureName() const { return name; }
    /// Stretches a texture over the box, in place of the picture.
    void SetTexture(std::shared_ptr<const Texture> newTexture) { texture = std::move(newTexture); }

    Fit fit = Fit::inside;
    Look look = Look::normal;
    float fillAmount = 1;  ///< the share that shows, from the left, or from the right if `fillsFromRight`
    bool fillsFromRight = false;

private:
    Rect LocalBounds() const override { return object().Box(); }
    void OnCreate() override;
    void OnDraw(Painter& painter) override;

    std::string name;
    const Picture* picture = nullptr;
    std::shared_ptr<const Texture> texture;
    bool isSolid = false;
};

}  // namespace brisk
