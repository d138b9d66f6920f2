#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/speaker.h"
#include "engine/display.h"

namespace engine {

struct WindowOptions {
    std::string title;
    Size size{1136, 640};
    bool fullscreen = false;
    std::filesystem::path icon;
};

/// A real, resizable window; a StartUpError when there is no display.
std::unique_ptr<Display> OpenWindow(const WindowOptions& options);
/// Shows the text in a box of its own until it is dismissed. Without a display it does nothing.
void ShowErrorBox(const std::string& title, const std::string& text);
/// A display that needs no screen, draws only for Capture and opens no address.
std::unique_ptr<Display> OpenOffscreen(Size size);

/// The sound device, or a silent speaker when there is none.
std::unique_ptr<Speaker> OpenSpeaker();
/// On it a looping sound plays until it is stopped, and any other ends at once.
std::unique_ptr<Speaker> OpenSilentSpeaker();

/// Runs frames in real time, at most 60 a second, until the engine is asked to quit.
/// While nothing happens it runs 20 a second, and any input wakes it at once.
void RunUntilQuit(Engine& engine);

}  // namespace engine
