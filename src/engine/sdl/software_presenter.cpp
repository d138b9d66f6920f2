/*
 * Paints a draw list with the processor into a buffer of its own, then copies the changed parts to
 * the window's surface. Damage names the parts to paint for each new list, and only those are
 * painted, converted and sent to the screen. After Forget, the next Show blackens the surface
 * first and sends all of it.
 */
#include <string_view>

#include <SDL.h>

#include "engine/graphics/damage.h"
#include "engine/graphics/painter.h"
#include "engine/sdl/presenter.h"

namespace engine {
namespace {

class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window& window) : window_(window) {}

    Size OutputSize() override {
        const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        return surface ? Size(surface->w, surface->h) : Size(0);
    }

    void Show(const DrawList& list, const PixelBox& area) override {
        // Fetched anew at each call, as SDL replaces the surface when the window changes size.
        SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        if (!surface) return;
        if (!intact_) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));

        const Size size = area.Extent();
        // While the size stays the same, parts that are not repainted keep their pixels from the
        // last call.
        pixels_.resize(static_cast<std::size_t>(size.x) * size.y);
        const std::vector<PixelBox> parts = damage_.Update(list, size);
        Paint(list, {pixels_.data(), size, size.x * 4}, parts);

        std::vector<SDL_Rect> changed;
        changed.reserve(parts.size());
        for (const PixelBox& part : parts) changed.push_back(CopyTo(*surface, part, area));
        // The black bars lie outside the painted parts, so after a fill the whole surface must be
        // sent.
        if (!intact_) changed = {{0, 0, surface->w, surface->h}};
        if (!changed.empty())
            SDL_UpdateWindowSurfaceRects(&window_, changed.data(), static_cast<int>(changed.size()));
        intact_ = true;
    }

    void Forget() override {
        damage_.Forget();
        intact_ = false;
    }

private:
    // Parts are relative to the area: with an area at (1, 0) and 1917 wide, a part at (10, 20) is
    // read from index 20 * 1917 + 10 = 38350 and lands at (11, 20).
    SDL_Rect CopyTo(SDL_Surface& surface, const PixelBox& part, const PixelBox& area) const {
        const SDL_Rect place{area.low.x + part.low.x, area.low.y + part.low.y, part.Extent().x,
                             part.Extent().y};
        const std::ptrdiff_t width = area.Extent().x;
        auto* row = static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{place.y} * surface.pitch;
        SDL_ConvertPixels(place.w, place.h, SDL_PIXELFORMAT_XRGB8888,
                          &pixels_[part.low.y * width + part.low.x], static_cast<int>(width) * 4,
                          surface.format->format,
                          row + std::ptrdiff_t{place.x} * surface.format->BytesPerPixel, surface.pitch);
        return place;
    }

    SDL_Window& window_;
    /// Painted apart from the window's own pixels, which the screen may be reading or have another format.
    std::vector<std::uint32_t> pixels_;
    Damage damage_;
    // False until the first Show has finished, and again after each Forget.
    bool intact_ = false;
};

}  // namespace

std::unique_ptr<Presenter> OpenSoftwarePresenter(SDL_Window& window) {
    // X11 takes plain pixels; left to itself, SDL would load OpenGL to hand them over.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // This call makes SDL create the surface, so the hint above has to be set by now.
    if (!SDL_GetWindowSurface(&window)) return nullptr;
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace engine
