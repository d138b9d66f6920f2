/*
 * Implements a Display with no window behind it: polling and presenting do nothing, and a picture
 * is painted only when Capture asks for one.
 */
#include "engine/graphics/draw_list.h"
#include "engine/graphics/painter.h"
#include "engine/sdl/devices.h"

namespace engine {
namespace {

class Offscreen final : public Display {
public:
    explicit Offscreen(Size size) : size_(size) {}

    Size ScreenSize() const override { return size_; }
    void PollEvents(Engine& /*engine*/) override {}
    void Present(Engine& /*engine*/) override {}
    Picture Capture(Engine& engine) override { return PaintPicture(BuildDrawList(engine, size_), size_); }

    void SetClipboard(std::string_view text) override { clipboard_ = text; }
    std::string Clipboard() const override { return clipboard_; }
    bool OpenAddress(std::string_view /*address*/) override { return false; }

private:
    Size size_;
    // Stands in for the desktop's clipboard, which is neither read nor changed.
    std::string clipboard_;
};

}  // namespace

std::unique_ptr<Display> OpenOffscreen(Size size) {
    return std::make_unique<Offscreen>(size);
}

}  // namespace engine
