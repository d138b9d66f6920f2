#include <sstream>

#include <SDL.h>

#include "engine/sdl/devices.h"

namespace engine {
namespace {

constexpr std::size_t kErrorBoxColumns = 70;

/// SDL's box grows as wide as its longest line, even beyond the screen.
std::string InShortLines(const std::string& text) {
    std::string lines;
    std::size_t lineStart = 0;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (!lines.empty()) {
            const bool fits = lines.size() - lineStart + word.size() < kErrorBoxColumns;
            lines += fits ? ' ' : '\n';
            if (!fits) lineStart = lines.size();
        }
        lines += word;
    }
    return lines;
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), InShortLines(text).c_str(), nullptr);
}

}  // namespace engine
