/*
 * Opens a real window on an X server started for the test, then compares the server's screen with
 * the engine's own capture and sends mouse and key input with xdotool. VirtualDesktop has to come
 * first, as it sets DISPLAY, which OpenWindow needs. Input and drawing pass through another
 * process and arrive some frames later, so the tests run frames until a condition holds instead of
 * checking once. Xvfb and xdotool must be installed.
 */
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drawing.h"
#include "engine/core/errors.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/scene/collider.h"
#include "engine/sdl/devices.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace engine::testing {
namespace {

constexpr Size kScreen{384, 216};
// Larger than the window in both directions, to leave room for the sizes it is given later, up to
// 768 by 532.
constexpr Size kDesktop{800, 600};

/// An X server of the test's own, whose screen is a file.
class VirtualDesktop {
public:
    VirtualDesktop() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("No pipe");
        const std::string writeEnd = std::to_string(ends[1]);
        const std::string shape = fmt::format("{}x{}x24", kDesktop.x, kDesktop.y);
        server_ = fork();
        if (server_ < 0) throw std::runtime_error("No process");
        if (server_ == 0) {
            // Ends the server even when the test process dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            // With -displayfd the server picks a free display number and writes it to the pipe;
            // -fbdir keeps its screen in a file that Shows can read. -noreset lets it outlast
            // clients that come and go, such as xdotool, and -nocursor keeps the pointer out of
            // the picture.
            execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", shape.c_str(), "-fbdir",
                   folder_.Path().c_str(), "-nolisten", "tcp", "-noreset", "-nocursor", nullptr);
            // Reached only if Xvfb could not be run. _exit skips the cleanup that belongs to the
            // parent process.
            _exit(EXIT_FAILURE);
        }
        // While this copy of the write end stayed open, the read below would never see the end of
        // the pipe if the server died, and would block for good.
        close(ends[1]);
        std::string display = ":";
        // Waits for the server's line: "7" and a newline make ":7". A bare ":" means that the pipe
        // closed without a number.
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
        close(ends[0]);
        if (display == ":") throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", display.c_str(), 1);
    }

    ~VirtualDesktop() {
        kill(server_, SIGTERM);
        // Collects the ended process before the folder with its screen file is removed.
        waitpid(server_, nullptr, 0);
    }

    /// Whether the top left of the screen, moved by `offset`, shows `picture`.
    bool Shows(const Picture& picture, Size offset = {0, 0}) const {
        const std::string dump = ReadFile(folder_.Path() / "Xvfb_screen0").value();
        // The pixels are the last 800 * 600 * 4 = 1,920,000 bytes of the dump, so counting from
        // the end avoids reading the header before them.
        const auto* pixels =
            reinterpret_cast<const std::uint8_t*>(dump.data() + dump.size()) - kDesktop.x * kDesktop.y * 4;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Four bytes a pixel, with blue first. An offset of {0, 100} starts 100 * 800
                // pixels, or 320,000 bytes, further on.
                const auto* bgr = pixels + ((y + offset.y) * kDesktop.x + x + offset.x) * 4;
                if (static_cast<unsigned>(bgr[2] << 16U | bgr[1] << 8U | bgr[0]) != PixelAt(picture, x, y))
                    return false;
            }
        }
        return true;
    }

private:
    TemporaryFolder folder_;
    pid_t server_ = 0;
};

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The variable could name a driver without a window, so it is cleared to let SDL use the X
        // server.
        unsetenv("SDL_VIDEODRIVER");
        setenv("SDL_RENDER_DRIVER", "software", 1);
        // Keeps the desktop's own input method away from the typed keys.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        const auto resources = TestEngine()->GetResources().Locate("sprites.json").value().parent_path();

        display_ = OpenWindow({.title = "Window test", .size = kScreen});
        engine_ = std::make_unique<Engine>(
            EngineSetup{*display_, *speaker_, clock_, Folders::Under(folder_.Path()), resources});
        // Waits for the window to appear, moves it to the corner where Shows looks and gives it
        // the keyboard, as no window manager runs here to do so.
        Xdotool("search --sync --name 'Window test' windowmove 0 0 windowfocus");
    }

    static void Xdotool(const std::string& arguments) {
        // The timeout turns a hanging search into a failure. ASSERT_EQ leaves only this function,
        // so the calling test goes on.
        ASSERT_EQ(std::system(("timeout 60 xdotool " + arguments).c_str()), 0);
    }

    bool RunUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            engine_->Frame(TestEngine::kFrame);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    /// The object that the next touch goes down on.
    Object* NextTouched() {
        const Input& input = engine_->GetInput();
        // Stops in the very frame in which the touch begins, so the ray is cast from where it went
        // down. After 30 seconds without a touch the null result fails the comparison in the test.
        if (!RunUntil(
                [&] { return !input.Touches().empty() && input.Touches()[0].phase == TouchPhase::Began; }))
            return nullptr;
        return Raycast(*engine_, input.Touches()[0].position);
    }

    // Order matters: the desktop exists before SetUp opens a window on it, and the engine, which
    // is built on the display, speaker and clock, is destroyed before them.
    VirtualDesktop desktop_;
    TemporaryFolder folder_;
    SystemClock clock_;
    std::unique_ptr<Speaker> speaker_ = OpenSilentSpeaker();
    std::unique_ptr<Display> display_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(RealWindow, ShowsWhatIsCapturedAndPassesAClickToTheObjectUnderIt) {
    Object* target = &engine_->GetWorld().Create("Target");
    target->SetLocalPosition({5, 3, 0});
    target->Add<BoxCollider>();
    target->Add<TextMesh>().SetText("Go 開始");
    target->Require<TextMesh>().SetFontSize(150);
    EXPECT_TRUE(RunUntil([&] { return desktop_.Shows(display_->Capture(*engine_)); }));
    // A world unit is 20 pixels here and the origin lies at (192, 108), so (5, 3) is at 192 + 100
    // = 292 and 108 - 60 = 48.
    Xdotool("mousemove 292 48 click 1");
    EXPECT_EQ(NextTouched(), target);

    target->SetLocalPosition({-5, 3, 0});
    EXPECT_TRUE(RunUntil([&] { return desktop_.Shows(display_->Capture(*engine_)); }));

    // The width still fits at scale 1, so the 200 extra rows split into bands of 100 above and
    // below the picture.
    Xdotool("search --name 'Window test' windowsize 384 416");
    EXPECT_TRUE(RunUntil([&] { return desktop_.Shows(display_->Capture(*engine_), {0, 100}); }));
    // At twice the size the picture is 768 by 432, with bands of 50. The target, now at (92, 48)
    // in the picture, is clicked at 92 * 2 = 184 and 48 * 2 + 50 = 146.
    Xdotool("search --name 'Window test' windowsize 768 532 mousemove 184 146 click 1");
    EXPECT_EQ(NextTouched(), target);
}

TEST_F(RealWindow, TakesKeysAndQuitsOnASignal) {
    Xdotool("key Escape");
    EXPECT_TRUE(RunUntil([&] { return engine_->GetInput().BackPressed(); }));

    const auto entry = engine_->GetKeyboard().Open("", 20);
    engine_->Frame(TestEngine::kFrame);
    display_->SetClipboard("開始");
    // BackSpace removes the b, the paste adds the clipboard and Return finishes the entry, which
    // leaves "a開始".
    Xdotool("key a b BackSpace ctrl+v Return");
    EXPECT_TRUE(RunUntil([&] { return entry->status == KeyboardEntry::Status::Done; }));
    EXPECT_EQ(entry->text, "a開始");

    // Left to its default action the signal would end the test process, so getting past this line
    // shows that it was caught.
    std::raise(SIGTERM);
    RunUntilQuit(*engine_);
    EXPECT_TRUE(engine_->QuitRequested());
}

TEST(NoDisplay, IsAStartUpError) {
    for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    // Points Wayland at a socket that does not exist, so a desktop running on this machine is not
    // used instead.
    setenv("WAYLAND_DISPLAY", "/nonexistent", 1);
    EXPECT_THROW(OpenWindow({}), StartUpError);
}

}  // namespace
}  // namespace engine::testing
