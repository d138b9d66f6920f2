/*
 * Shows the engine in an SDL window and brings the window's events back to it. The constructor
 * tries OpenGL, then the software presenter, and shows the window once one of them works. After
 * that PollEvents passes on input and window events, and Present paints only when the world's
 * revision differs from the one in shown_. The screen keeps its starting size; resizing the window
 * changes only the Letterbox area it is drawn in.
 */
#include <optional>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/engine.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/painter.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/scene/world.h"
#include "engine/sdl/devices.h"
#include "engine/sdl/events.h"
#include "engine/sdl/presenter.h"

namespace engine {
namespace {

constexpr Size kLeastWindow{320, 180};

/// SDL's video system, on a real screen. While it runs, SIGINT and SIGTERM arrive as a wish to quit.
class Video {
public:
    Video() {
        // These two keep SDL from making mouse events out of touches and touches out of mouse
        // events, which would feed one press to the engine twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to choose, SDL falls back on a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw StartUpError(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
        }
    }

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Size StartSize(const WindowOptions& options) {
    SDL_DisplayMode desktop{};
    // If the desktop's size cannot be read, the size in the options serves for fullscreen as well.
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) return {desktop.w, desktop.h};
    return options.size;
}

class Window final : public Display {
public:
    explicit Window(const WindowOptions& options) : screen_(StartSize(options)) {
        if (MayHaveGraphicsCard()) OpenOnCard(options);
        if (!presenter_ && Create(options, 0)) presenter_ = OpenSoftwarePresenter(*window_);
        if (!presenter_) throw StartUpError(fmt::format("The window cannot be opened ({}).", SDL_GetError()));

        SDL_SetWindowMinimumSize(window_.get(), kLeastWindow.x, kLeastWindow.y);
        if (SDL_Surface* icon = options.icon.empty() ? nullptr : IMG_Load(options.icon.c_str())) {
            SDL_SetWindowIcon(window_.get(), icon);
            SDL_FreeSurface(icon);
        }
        SDL_ShowWindow(window_.get());
    }

    Size ScreenSize() const override { return screen_; }

    void PollEvents(Engine& engine) override {
        // Done before events are read, so that text input is already on for a field opened since
        // the last call.
        FollowKeyboard(engine.GetKeyboard());
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) engine.RequestQuit();
            if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window, engine);
            FeedInput(event, WindowSize(), engine);
        }
    }

    void Present(Engine& engine) override {
        // Read before the list is built, so a change made while building would still lead to
        // another Show.
        const std::uint64_t revision = engine.GetWorld().Revision();
        if (minimised_ || shown_ == revision) return;
        // Counted in pixels, while FeedInput works in window units: at double density a 1136x640
        // window has 2272x1280 pixels.
        const Size output = presenter_->OutputSize();
        if (output.x <= 0 || output.y <= 0) return;
        const PixelBox area = Letterbox(screen_, output);
        presenter_->Show(BuildDrawList(engine, area.Extent()), area);
        shown_ = revision;
    }

    Picture Capture(Engine& engine) override { return PaintPicture(BuildDrawList(engine, screen_), screen_); }

    void SetClipboard(std::string_view text) override { SDL_SetClipboardText(std::string(text).c_str()); }

    std::string Clipboard() const override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    bool OpenAddress(std::string_view address) override {
        const bool known = address.starts_with("http://") || address.starts_with("https://") ||
                           address.starts_with("mailto:");
        return known && SDL_OpenURL(std::string(address).c_str()) == 0;
    }

private:
    bool Create(const WindowOptions& options, Uint32 flags) {
        // Hidden, so that failed tries do not flash up; the constructor shows the window that is
        // kept.
        flags |= SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_.reset();
        window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       screen_.x, screen_.y, flags));
        return window_ != nullptr;
    }

    /// Several samples to a pixel smooth the edges of turned sprites, where the card has them.
    void OpenOnCard(const WindowOptions& options) {
        // A window takes these attributes when it is created, so each try makes a new one: first
        // with 4 samples, then with none.
        for (const int samples : {4, 0}) {
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
            if (Create(options, SDL_WINDOW_OPENGL)) presenter_ = OpenCardPresenter(*window_);
            if (presenter_) return;
        }
    }

    Size WindowSize() const {
        Size size{0};
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
        return size;
    }

    /// The input method is on only while there is a field for it, and lists its candidates below that.
    void FollowKeyboard(const Keyboard& keyboard) {
        if (keyboard.IsOpen() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        if (!keyboard.IsOpen()) {
            SDL_StopTextInput();
            return;
        }
        const Size size = WindowSize();
        // In a 1136x640 window this is a field of 378x71 at (378, 160).
        const SDL_Rect field{size.x / 3, size.y / 4, size.x / 3, size.y / 9};
        SDL_StartTextInput();
        SDL_SetTextInputRect(&field);
    }

    void OnWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
        if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) Redraw();
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The release may go to another window, which would leave a touch held down here.
            engine.GetInput().CancelTouches();
            engine.SetFocus(false);
        }
        // Read from the flags after every window event, so no single kind of event has to be
        // matched. A hidden window counts as minimised.
        const bool minimised =
            (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        if (minimised == minimised_) return;
        minimised_ = minimised;
        engine.SetPaused(minimised);
        Redraw();
    }

    // Both steps are needed: with shown_ still set Present could return early, and without Forget
    // the presenter would send only what differs from a picture that is gone.
    void Redraw() {
        shown_.reset();
        presenter_->Forget();
    }

    // The order matters: the presenter is destroyed before its window, and the window before the
    // video system.
    Video video_;
    Size screen_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<Presenter> presenter_;
    /// The revision of the world that the window shows.
    std::optional<std::uint64_t> shown_;
    bool minimised_ = false;
};

}  // namespace

std::unique_ptr<Display> OpenWindow(const WindowOptions& options) {
    return std::make_unique<Window>(options);
}

}  // namespace engine
