/*
 * Draws lists of quads through SDL's OpenGL renderer, if a real graphics card seems to be behind
 * it. OpenCardPresenter makes the renderer and returns null if it is unsuitable. On each Show,
 * Draw fetches a texture for the quad's bitmap from CopyOf, which uploads it on first use, and
 * submits two triangles. Colours are premultiplied by alpha throughout, in the vertices, the
 * textures and the blend mode.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string_view>

#include <SDL.h>
#include <SDL_opengl.h>

#include "engine/sdl/presenter.h"

namespace engine {
namespace {

using SdlRenderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
using SdlTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

/// SDL_RENDER_DRIVER=opengl insists on OpenGL, and any other value rules it out.
const char* RequestedDriver() {
    // SDL_GetHint also looks at the environment variable, and gives null when neither is set.
    return SDL_GetHint(SDL_HINT_RENDER_DRIVER);
}

// Needs a current OpenGL context. Null means that the function was not found.
template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// Looks for Mesa's software renderers by name, which needs a current context. With no name to
// read, the answer is no.
bool IsImitation() {
    auto* getString = GlFunction<decltype(glGetString)>("glGetString");
    const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr;
    const std::string_view name = text ? reinterpret_cast<const char*>(text) : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

/// Halved copies keep a sprite that is drawn small from sparkling. SDL itself makes none.
void AddMipmaps(SDL_Texture& texture) {
    auto* setParameter = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
    auto* generate = GlFunction<void(GLenum)>("glGenerateMipmap");
    // An address alone does not prove that the driver supports the function, so the extension is
    // checked too. Without it the texture keeps plain linear filtering.
    if (!setParameter || !generate || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return;
    if (SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
    // A second halving would mix neighbouring sprites, whose padding is two texels.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
    // Leans towards the full-size image: at half size the level would be 1, and the bias makes it
    // 0.3, a mix of 70% full and 30% halved.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.7F);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    // Comes after the upload and the level limit, so that it halves the finished pixels and needs
    // to make just one level.
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(&texture);
}

void Fill(SDL_Texture& texture, const Bitmap& bitmap) {
    if (bitmap.format == Bitmap::Format::Colour) {
        SDL_UpdateTexture(&texture, nullptr, bitmap.bytes.data(), bitmap.stride);
        AddMipmaps(texture);
        return;
    }
    // Alpha-only bitmaps become premultiplied white, the same value in all four bytes: 0x80 turns
    // into 0x80808080. Row padding is widened as well, which is why the stride grows fourfold.
    std::vector<std::uint32_t> white(bitmap.bytes.size());
    std::ranges::transform(bitmap.bytes, white.begin(),
                           [](std::uint8_t alpha) { return alpha * 0x01010101U; });
    SDL_UpdateTexture(&texture, nullptr, white.data(), bitmap.stride * 4);
}

std::array<SDL_Vertex, 4> Corners(const Quad& quad, Size offset) {
    // The added half rounds to the nearest step: red 1 at alpha 0.5 gives 127.5 + 0.5, so 128.
    const glm::vec<4, Uint8> color(Color(Vec3(quad.color) * quad.color.a, quad.color.a) * 255.0F + 0.5F);
    const auto corner = [&](float x, float y) {
        const Vec2 point = Vec2(offset) + quad.origin + quad.across * x + quad.down * y;
        // Texture coordinates run from 0 to 1: a source 32 wide at x 64 of a bitmap 256 wide spans
        // 0.25 to 0.375.
        const Vec2 texel = (quad.source.Min() + Vec2(quad.source.width * x, quad.source.height * y)) /
                           Vec2(quad.bitmap->size);
        return SDL_Vertex{{point.x, point.y}, {color.r, color.g, color.b, color.a}, {texel.x, texel.y}};
    };
    // Goes around the edge, as the triangle indices in Draw expect.
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

class CardPresenter final : public Presenter {
public:
    explicit CardPresenter(SdlRenderer renderer) : renderer_(std::move(renderer)) {}

    Size OutputSize() override {
        Size size{0};
        SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
        return size;
    }

    void Show(const DrawList& list, const PixelBox& area) override {
        // Frees the textures of bitmaps that nobody holds any more.
        std::erase_if(copies_, [](const auto& copy) { return copy.first.expired(); });
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        // Ignores the clip rectangle left by the last quad of the previous frame, so the whole
        // output turns black.
        SDL_RenderClear(renderer_.get());
        for (const Quad& quad : list) Draw(quad, area.low);
        SDL_RenderPresent(renderer_.get());
    }

private:
    void Draw(const Quad& quad, Size offset) {
        SDL_Texture* texture = CopyOf(quad.bitmap);
        if (!texture) return;
        // Both triangles share the diagonal from corner 0 to corner 2.
        constexpr std::array kHalves{0, 1, 2, 0, 2, 3};
        const auto corners = Corners(quad, offset);
        // The clip box gets the same offset as the corners, so the two stay aligned.
        const SDL_Rect clip{offset.x + quad.box.low.x, offset.y + quad.box.low.y, quad.box.Extent().x,
                            quad.box.Extent().y};
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_RenderGeometry(renderer_.get(), texture, corners.data(), corners.size(), kHalves.data(),
                           kHalves.size());
    }

    SDL_Texture* CopyOf(const BitmapPtr& bitmap) {
        if (const auto found = copies_.find(bitmap); found != copies_.end()) return found->second.get();
        SdlTexture texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, bitmap->size.x, bitmap->size.y),
                           SDL_DestroyTexture);
        if (texture) {
            // Has to come before Fill, since it sets the texture's filters and would undo the one
            // chosen for mipmaps.
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(texture.get(), premultiplied_);
            Fill(*texture, *bitmap);
        }
        // A failed texture is stored as null too, so it is not tried again each frame while its
        // bitmap lives.
        return copies_.emplace(bitmap, std::move(texture)).first->second.get();
    }

    SdlRenderer renderer_;
    // Adds the source to what the destination keeps: at alpha 0.25, three quarters of it remain.
    SDL_BlendMode premultiplied_ = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Ordered by owner, so a new bitmap at a reused address is not taken for an old one. Declared
    // after the renderer, so that the textures are destroyed before it.
    std::map<std::weak_ptr<const Bitmap>, SdlTexture, std::owner_less<>> copies_;
};

int OpenGlDriver() {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name) == "opengl")
            return index;
    }
    return -1;
}

}  // namespace

// Decides without opening a renderer: a requested driver settles it, otherwise the presence of a
// device file does. A path that cannot be examined counts as absent.
bool MayHaveGraphicsCard() {
    if (const char* driver = RequestedDriver()) return std::string_view(driver) == "opengl";
    return std::ranges::any_of(
        std::array{"/dev/dri/renderD128", "/dev/dri/renderD129", "/dev/nvidiactl", "/dev/dxg"},
        [](const char* device) {
            std::error_code error;
            return std::filesystem::exists(device, error);
        });
}

std::unique_ptr<Presenter> OpenCardPresenter(SDL_Window& window) {
    const int driver = OpenGlDriver();
    if (driver < 0) return nullptr;
    // SDL turns batching off by default when a driver is picked explicitly, so it is asked for
    // before the renderer is made.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SdlRenderer renderer(SDL_CreateRenderer(&window, driver, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer);
    // IsImitation relies on the context that the new renderer made current. Software rendering is
    // accepted only when a driver was requested.
    if (!renderer || (!RequestedDriver() && IsImitation())) return nullptr;
    return std::make_unique<CardPresenter>(std::move(renderer));
}

}  // namespace engine
