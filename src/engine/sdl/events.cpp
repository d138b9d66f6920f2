/*
 * Turns SDL events into calls on the engine's Input and Keyboard. FeedInput sorts an event by
 * kind: key presses go through FeedKey, typed and composed text straight to the Keyboard, and the
 * rest to FeedPointer, which ignores kinds it does not know. Pointer positions pass through
 * ToScreen, which undoes the scaling and centring of Letterbox.
 */
#include "engine/sdl/events.h"

#include <SDL.h>

#include "engine/display.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"

namespace engine {
namespace {

// The mouse acts as one more finger under this id, so Input needs no second path for it.
constexpr std::int64_t kMouseFinger = -1;

/// The screen point under a point of the window; one in the black bars lies off screen.
Vec2 ToScreen(Vec2 point, Size window, Size screen) {
    const PixelBox area = Letterbox(screen, window);
    // Letterbox gives no side under 1, so this cannot divide by zero.
    const Vec2 share = (point - Vec2(area.low)) / Vec2(area.Extent());
    // Window y runs down and screen y runs up, hence the flip: the top edge, share 0, becomes the
    // full screen height.
    return Vec2(share.x, 1 - share.y) * Vec2(screen);
}

void FeedPointer(const SDL_Event& event, Size window, Engine& engine) {
    Input& input = engine.GetInput();
    const Size screen = engine.GetDisplay().ScreenSize();
    const auto mouse = [&](const auto& at) { return ToScreen(Vec2(at.x, at.y) + 0.5F, window, screen); };
    // SDL gives finger positions as shares of the window, 0 to 1, so they are first scaled to its
    // units.
    const auto finger = [&] {
        return ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(window), window, screen);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.FingerDown(kMouseFinger, mouse(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.FingerUp(kMouseFinger, mouse(event.button));
            break;
        case SDL_MOUSEMOTION: input.FingerMove(kMouseFinger, mouse(event.motion)); break;
        case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.y - event.wheel.x); break;
        case SDL_FINGERDOWN: input.FingerDown(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERMOTION: input.FingerMove(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERUP: input.FingerUp(event.tfinger.fingerId, finger()); break;
        default: break;
    }
}

bool IsPaste(const SDL_Keysym& key) {
    return key.sym == SDLK_PASTE || (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

void FeedEditingKey(const SDL_Keysym& key, Engine& engine) {
    Keyboard& keyboard = engine.GetKeyboard();
    if (key.sym == SDLK_BACKSPACE) keyboard.Backspace();
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) keyboard.Finish();
    if (IsPaste(key)) keyboard.Type(engine.GetDisplay().Clipboard());
}

void FeedKey(const SDL_KeyboardEvent& event, Engine& engine) {
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) {
        // A held key repeats but goes back only once; in FeedEditingKey repeats do count, so a
        // held Backspace goes on erasing.
        if (event.repeat == 0) engine.GetInput().PressBack();
    } else if (engine.GetKeyboard().IsOpen()) {
        FeedEditingKey(event.keysym, engine);
    }
}

}  // namespace

PixelBox Letterbox(Size screen, Size window) {
    const Vec2 ratio = Vec2(window) / Vec2(screen);
    // For a 1136x640 screen in a 1920x1080 window the smaller ratio is 1.6875, so the box is
    // 1917x1080 and starts at x = 1.
    const Size size = glm::max(Size(glm::round(Vec2(screen) * std::min(ratio.x, ratio.y))), 1);
    const Size low = (window - size) / 2;
    return {low, low + size};
}

void FeedInput(const SDL_Event& event, Size window, Engine& engine) {
    Keyboard& keyboard = engine.GetKeyboard();
    switch (event.type) {
        case SDL_KEYDOWN: FeedKey(event.key, engine); break;
        case SDL_TEXTINPUT: keyboard.Type(event.text.text); break;
        case SDL_TEXTEDITING: keyboard.Compose(event.edit.text); break;
        case SDL_TEXTEDITING_EXT: {
            // SDL hands over ownership of this text, so it must be freed here.
            const std::unique_ptr<char, decltype(&SDL_free)> text(event.editExt.text, SDL_free);
            keyboard.Compose(text ? text.get() : "");
            break;
        }
        default: FeedPointer(event, window, engine);
    }
}

}  // namespace engine
