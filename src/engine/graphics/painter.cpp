/*
 * Paints quads in software with pixman. Each part of the canvas is first made opaque black, then
 * every quad whose box meets it is blended over in list order, so later quads lie on top. For one
 * quad, the bitmap becomes a layer, sampled through a transform unless it maps pixel for pixel,
 * and a colour, an opacity or a shape may join it. Pixman works with premultiplied alpha, so
 * colours are premultiplied before they meet it.
 */
#include "engine/graphics/painter.h"

#include <array>
#include <cstdlib>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/graphics/pixel_view.h"

namespace engine {
namespace {

/// Beyond this many texels to a pixel, bilinear filtering skips some of them and sparkles.
constexpr double kBilinearLimit = 1.8;
constexpr double kWidestAverage = 6;

/// An image, and the point of it that goes to the top left of the box being painted.
struct Layer {
    PixelView image;
    Size from{0};
};

void Composite(pixman_op_t op, const Layer& source, const Layer& mask, const PixelView& target,
               const PixelBox& box) {
    pixman_image_composite32(op, source.image.get(), mask.image.get(), target.get(), source.from.x,
                             source.from.y, mask.from.x, mask.from.y, box.low.x, box.low.y, box.Extent().x,
                             box.Extent().y);
}

Layer Solid(Color color) {
    // Half-transparent white becomes 32767 in all four channels, as 0.5 * 65535 is cut to a whole
    // number.
    const glm::vec<4, std::uint16_t> wide(Color(Vec3(color) * color.a, color.a) * 65535.0F);
    const pixman_color_t premultiplied{wide.r, wide.g, wide.b, wide.a};
    return {PixelView(pixman_image_create_solid_fill(&premultiplied))};
}

void SetFilter(const PixelView& image, glm::dvec2 texelsPerPixel) {
    // Both axes must exceed the limit to leave this branch: a quad shrunk 4 to 1 across but 1 to 1
    // down stays bilinear.
    if (std::min(texelsPerPixel.x, texelsPerPixel.y) <= kBilinearLimit) {
        pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        return;
    }
    const glm::dvec2 width = glm::min(texelsPerPixel, kWidestAverage);
    int count = 0;
    // Pixman allocates the weights with malloc and copies them when the filter is set, so they are
    // freed here.
    const std::unique_ptr<pixman_fixed_t, decltype(&std::free)> weights(
        pixman_filter_create_separable_convolution(
            &count, pixman_double_to_fixed(width.x), pixman_double_to_fixed(width.y), PIXMAN_KERNEL_BOX,
            PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 2, 2),
        std::free);
    if (weights)
        pixman_image_set_filter(image.get(), PIXMAN_FILTER_SEPARABLE_CONVOLUTION, weights.get(), count);
}

bool IsPlainCopy(const Quad& quad) {
    return quad.across == Vec2(quad.source.width, 0) && quad.down == Vec2(0, quad.source.height) &&
           glm::floor(quad.source.Min()) == quad.source.Min() && glm::floor(quad.origin) == quad.origin;
}

/// The quad's bitmap as it lies on the picture; no image when it is too thin to sample.
Layer Sample(const Quad& quad, const PixelBox& box) {
    const Bitmap& bitmap = *quad.bitmap;
    const bool colour = bitmap.format == Bitmap::Format::Colour;
    PixelView image =
        ViewPixels(colour ? PIXMAN_a8r8g8b8 : PIXMAN_a8, bitmap.size, bitmap.bytes.data(), bitmap.stride);
    // With the source at (10, 0), the origin at (100, 50) and a box starting at (104, 50), reading
    // starts at texel (14, 0).
    if (IsPlainCopy(quad)) return {std::move(image), Size(quad.source.Min() - quad.origin) + box.low};

    // Anchored at the quad's own box, so that a pixel is the same whichever part is repainted.
    const glm::dmat2 toTexels = glm::dmat2(quad.source.width, 0, 0, quad.source.height) *
                                glm::inverse(glm::dmat2(quad.across, quad.down));
    const glm::dvec2 start =
        glm::dvec2(quad.source.Min()) + toTexels * glm::dvec2(Vec2(quad.box.low) - quad.origin);
    // Glm indexes by column while pixman takes rows, hence the order of the indices.
    const pixman_f_transform exact{
        {{toTexels[0].x, toTexels[1].x, start.x}, {toTexels[0].y, toTexels[1].y, start.y}, {0, 0, 1}}};
    pixman_transform_t transform;
    // A nearly flat quad needs factors too large for 16.16 fixed point, and the conversion then
    // fails.
    if (!pixman_transform_from_pixman_f_transform(&transform, &exact)) return {};

    pixman_image_set_transform(image.get(), &transform);
    // Colour repeats its edge texels, so filtering does not mix in transparency at the rim;
    // coverage fades to nothing there.
    pixman_image_set_repeat(image.get(), colour ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    SetFilter(image,
              {quad.source.width / glm::length(quad.across), quad.source.height / glm::length(quad.down)});
    return {std::move(image), box.low - quad.box.low};
}

Layer Tinted(const Layer& layer, Color color, Size size) {
    const Layer tint = Solid(color);
    // Each channel of the layer is multiplied by the same channel of the tint, where a plain mask
    // would apply only its alpha.
    pixman_image_set_component_alpha(tint.image.get(), 1);
    Layer tinted{ViewPixels(PIXMAN_a8r8g8b8, size)};
    Composite(PIXMAN_OP_SRC, layer, tint, tinted.image, {{0, 0}, size});
    return tinted;
}

/// How much of each pixel a turned quad covers: all or nothing when it is joined to others.
Layer Shape(const Quad& quad, const PixelBox& box) {
    const auto corner = [&](float x, float y) {
        // On a coarse grid, neighbours agree on the corners they share despite their rounding errors.
        const Vec2 point = glm::round((quad.origin + quad.across * x + quad.down * y) * 8.0F) / 8.0F;
        return pixman_point_fixed_t{pixman_double_to_fixed(point.x), pixman_double_to_fixed(point.y)};
    };
    const std::array<pixman_triangle_t, 2> halves{
        {{corner(0, 0), corner(1, 0), corner(1, 1)}, {corner(0, 0), corner(1, 1), corner(0, 1)}}};
    Layer shape{ViewPixels(quad.joined ? PIXMAN_a1 : PIXMAN_a8, box.Extent())};
    // The corners are in picture pixels while the mask starts at the box, hence the shift.
    pixman_add_triangles(shape.image.get(), -box.low.x, -box.low.y, halves.size(), halves.data());
    return shape;
}

void PaintQuad(const Quad& quad, const PixelBox& box, const PixelView& target) {
    Layer source = Sample(quad, box);
    if (!source.image) return;
    Layer mask;
    if (quad.bitmap->format == Bitmap::Format::Coverage) {
        // Such a bitmap holds no colour, so it turns into the mask and the quad's colour becomes
        // what is painted.
        mask = std::exchange(source, Solid(quad.color));
    } else if (quad.Upright() && Vec3(quad.color) == Vec3(1)) {
        if (quad.color.a < 1) mask = Solid(quad.color);
    } else {
        // There is room for one mask only, and a turned quad needs it for its shape, so the colour
        // goes into the source first.
        if (quad.color != kWhite) source = Tinted(source, quad.color, box.Extent());
        if (!quad.Upright()) mask = Shape(quad, box);
    }
    Composite(PIXMAN_OP_OVER, source, mask, target, box);
}

}  // namespace

void Paint(const DrawList& list, const Canvas& canvas, std::span<const PixelBox> parts) {
    const PixelView target = ViewPixels(PIXMAN_x8r8g8b8, canvas.size, canvas.pixels, canvas.stride);
    for (const PixelBox& part : parts) {
        Composite(PIXMAN_OP_SRC, Solid({0, 0, 0, 1}), {}, target, part);
        for (const Quad& quad : list) {
            if (const PixelBox box = quad.box.Intersect(part); !box.Empty()) PaintQuad(quad, box, target);
        }
    }
}

Picture PaintPicture(const DrawList& list, Size size) {
    const int stride = size.x * 4;
    Picture picture{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(stride) * size.y)};
    void* pixels = picture.pixels.data();
    Paint(list, {pixels, size, stride}, std::array{PixelBox{{0, 0}, size}});
    // Source and target are the same memory: each pixel is rewritten where it stands, and the
    // unused byte becomes an alpha of 255.
    CopyPixels(ViewPixels(PIXMAN_x8r8g8b8, size, pixels, stride), nullptr,
               ViewPixels(PIXMAN_a8b8g8r8, size, pixels, stride), size);
    return picture;
}

}  // namespace engine
