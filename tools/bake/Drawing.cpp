/*
 * Renders an SVG text with librsvg and cuts it into pieces: the whole drawing, then each element
 * that has a `data-pivot`. `Render` builds one `Sheet`, which parses the text once and reads the
 * root's settings; each `Cut` then paints the full canvas, crops it and turns pixel edges into
 * game units around a pivot. Attributes are found by plain text search. `Serialize` and
 * `Deserialize` carry the pieces to bytes and back.
 */
#include "Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kLargestSide = 4000;

// Gives the tag that `at` lies in, without its closing `>`. The view points into `svg`, which must
// outlive it.
std::string_view TagAround(std::string_view svg, std::size_t at) {
    const std::size_t open = svg.rfind('<', at);
    return svg.substr(open, svg.find('>', at) - open);
}

std::string Attribute(std::string_view tag, const std::string& name, const std::string& fallback = {}) {
    for (std::size_t at = 0; (at = tag.find(name + "=", at + 1)) != tag.npos;) {
        // The blank before the name tells `id=` from the end of a longer name such as `data-id=`.
        // The search starts at 1, so `at - 1` stays in range.
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        const std::size_t quote = at + name.size() + 1;
        return std::string(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
    }
    return fallback;
}

template <std::size_t count>
std::array<float, count> Numbers(std::string_view tag, const std::string& name, const std::string& fallback = {}) {
    std::string text = Attribute(tag, name, fallback);
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream in(text);
    std::array<float, count> numbers{};
    for (float& number : numbers) in >> number;
    // Too few numbers fail, and so does a missing attribute without a fallback, which makes
    // `viewBox` required. Numbers beyond the count are ignored.
    if (!in) throw std::runtime_error(name + " should hold " + std::to_string(count) + " number(s)");
    return numbers;
}

void ThrowIf(GError* error) {
    if (!error) return;
    // Copied first, because freeing the error frees its message too.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

/// One SVG document and what its root says about baking it.
class Sheet {
public:
    explicit Sheet(const std::string& svg) : handle(nullptr, g_object_unref) {
        GError* error = nullptr;
        handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
        ThrowIf(error);
        const std::string_view root = TagAround(svg, svg.find("<svg"));
        view = Numbers<4>(root, "viewBox");
        slice = Numbers<4>(root, "data-slice", "0 0 0 0");
        unit = Numbers<1>(root, "data-unit", "1")[0];
        // A sliced picture keeps its full canvas, since its border is measured from the canvas
        // edges.
        trims = Attribute(root, "data-trim") != "no" && Attribute(root, "data-slice").empty();
        const float scale = Numbers<1>(root, "data-scale", "1")[0];
        // Even sides, so that the half-size page keeps the picture's edges.
        width = 2 * static_cast<int>(std::ceil(view[2] * scale / 2));
        height = 2 * static_cast<int>(std::ceil(view[3] * scale / 2));
        if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
            throw std::runtime_error("would be " + std::to_string(width) + " by " + std::to_string(height) + " pixels");
        }
    }

    /// An empty id gives the whole drawing.
    Piece Cut(const std::string& id, std::array<float, 2> pivot) const {
        const Raster full = Paint(id);
        int left = width, top = height, right = 0, bottom = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (trims && full.At(x, y).a < 2) continue;
                // `trims` counts as 1 here, which leaves a rim of one pixel around the shape. A
                // shape that touches the canvas edge thus gets a `left` of -1 or a `right` of
                // `width + 1`.
                left = std::min(left, x - trims);
                right = std::max(right, x + 1 + trims);
                top = std::min(top, y - trims);
                bottom = std::max(bottom, y + 1 + trims);
            }
        }
        // Nothing visible was found. A small blank piece is cut instead, so that its raster has
        // pixels to clamp to and its bounds have a width to divide by.
        if (right <= left) left = top = 0, right = bottom = 2;

        Piece piece;
        piece.raster = Raster(right - left, bottom - top);
        // The rim outside the canvas has no source pixel and stays clear.
        for (int y = std::max(top, 0); y < std::min(bottom, height); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, width); ++x) {
                piece.raster.At(x - left, y - top) = full.At(x, y);
            }
        }
        // With a view box of 0 0 64 64 painted 128 wide, a pivot at 20 and a unit of 0.5, pixel
        // edge 32 is at 16 in the drawing, 4 left of the pivot, so -2.
        const auto across = [&](int x) { return (view[0] + view[2] * float(x) / float(width) - pivot[0]) * unit; };
        const auto up = [&](int y) { return -(view[1] + view[3] * float(y) / float(height) - pivot[1]) * unit; };
        piece.pivot = {pivot[0] * unit, -pivot[1] * unit};
        piece.bounds = {across(left), up(bottom), across(right), up(top)};
        // `data-slice` runs left, top, right, bottom, so its second and fourth numbers change
        // places.
        piece.border = {slice[0] * unit, slice[3] * unit, slice[2] * unit, slice[1] * unit};
        return piece;
    }

private:
    Raster Paint(const std::string& id) const {
        const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
        const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
        cairo_scale(cairo.get(), double(width) / view[2], double(height) / view[3]);
        const RsvgRectangle viewport{0, 0, view[2], view[3]};
        GError* error = nullptr;
        // A layer is painted where it stands in the whole drawing, so parts and whole share pixel
        // coordinates. A null id paints everything.
        rsvg_handle_render_layer(handle.get(), cairo.get(), id.empty() ? nullptr : ("#" + id).c_str(), &viewport,
                                 &error);
        ThrowIf(error);
        cairo_surface_flush(surface.get());

        Raster raster(width, height);
        const auto* painted = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
        // Cairo's colours are multiplied by alpha, and this divides them again: 64 at alpha 128
        // becomes 64 * 255 / 128 = 127. Rows of this format have no padding, so the pixels are
        // read in one go.
        std::transform(painted, painted + raster.pixels.size(), raster.pixels.begin(), [](std::uint32_t argb) {
            const std::uint32_t alpha = argb >> 24;
            const auto channel = [&](int shift) {
                return std::uint8_t(alpha ? std::min((argb >> shift & 255) * 255 / alpha, 255u) : 0);
            };
            return Pixel{channel(16), channel(8), channel(0), std::uint8_t(alpha)};
        });
        return raster;
    }

    std::unique_ptr<RsvgHandle, void (*)(void*)> handle;
    std::array<float, 4> view{}, slice{};
    float unit = 1;
    bool trims = true;
    int width = 0, height = 0;
};

/// Hands each field of a piece to a reader or a writer, so that the two cannot disagree.
template <class SomePiece, class Visit>
void ForEachField(SomePiece& piece, Visit visit) {
    // Both names are read back as words, so neither may be empty or hold a blank. The dash for
    // none keeps the later fields in step.
    visit(piece.part);
    visit(piece.parent);
    for (auto& number : piece.pivot) visit(number);
    for (auto& number : piece.bounds) visit(number);
    for (auto& number : piece.border) visit(number);
    visit(piece.raster.width);
    visit(piece.raster.height);
}

std::streamsize BytesOf(const Raster& raster) { return std::streamsize(raster.pixels.size() * sizeof(Pixel)); }

}  // namespace

std::vector<Piece> Render(const std::string& svg) {
    const Sheet sheet(svg);
    std::vector<Piece> pieces{sheet.Cut({}, {})};
    for (std::size_t at = 0; (at = svg.find("data-pivot=", at + 1)) != svg.npos;) {
        const std::string_view tag = TagAround(svg, at);
        const std::string id = Attribute(tag, "id");
        if (id.empty()) throw std::runtime_error("a group with data-pivot has no id");
        pieces.push_back(sheet.Cut(id, Numbers<2>(tag, "data-pivot")));
        pieces.back().part = id;
        pieces.back().parent = Attribute(tag, "data-parent", "-");
    }
    return pieces;
}

std::string Serialize(const std::vector<Piece>& pieces) {
    std::ostringstream out;
    for (const Piece& piece : pieces) {
        ForEachField(piece, [&](const auto& field) { out << field << ' '; });
        out.write(reinterpret_cast<const char*>(piece.raster.pixels.data()), BytesOf(piece.raster));
    }
    return out.str();
}

std::vector<Piece> Deserialize(const std::string& bytes) {
    std::istringstream in(bytes);
    std::vector<Piece> pieces;
    while (in.peek() != EOF) {
        Piece& piece = pieces.emplace_back();
        ForEachField(piece, [&](auto& field) { in >> field; });
        piece.raster = Raster(piece.raster.width, piece.raster.height);
        // `ignore` skips the one blank after the height, as the pixels begin right behind it and
        // may hold any byte. One short piece discards them all, so that the caller renders afresh.
        if (!in.ignore().read(reinterpret_cast<char*>(piece.raster.pixels.data()), BytesOf(piece.raster))) return {};
    }
    return pieces;
}

}  // namespace bake
