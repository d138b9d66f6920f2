/*
 * Chooses and carries out one random gesture for each call of Act, which returns true only for a
 * plain tap. An open keyboard mostly gets typing and the player's turn mostly gets a hint or its
 * play; what remains is shared among taps, drags, the back key and fumbles. Aim picks the point
 * for most of these, leaning towards buttons that have been tried less. Steps are noted before
 * they are carried out, so the notes already name the gesture during which something fails.
 */
#include "drive/monkey/whims.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "drive/player.h"
#include "drive/table_steps.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"

namespace drive {
namespace {

using engine::Object;
using engine::Vec2;

// Among these are an empty text, a number too large for 64 bits, format and separator signs, and
// bytes that are not valid UTF-8.
constexpr std::array kTypings{"",
                              "   ",
                              "Ann",
                              "1",
                              "2",
                              "007",
                              "-1",
                              "99999999999999999999",
                              "林小雨林小雨林小雨",
                              "%s $ {} [total]",
                              "a|b,c;\"d\\",
                              "🂡🙂",
                              "\xff\xc3",
                              "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

/// How much likelier than others a button is tapped. Games would otherwise be rare.
float Appeal(std::string_view name) {
    if (name == "btn_menu_Play" || name == "btn_Level") return 25;
    return name == "btn_pop_Yes" ? 2 : 1;
}

/// These have few rivals where they show, and would end most games and most runs of the program early.
bool CutsShort(std::string_view name) {
    return name == "btn_Setting" || name == "btn_pop_Leave";
}

}  // namespace

bool Whims::Act() {
    if (player_.Engine().GetKeyboard().IsOpen() && Chance(80)) {
        Type();
        return false;
    }
    // When there is nothing to play, PlayOn returns false without a tap and another whim is drawn.
    if (Chance(75) && PlayOn()) return true;

    // From 0 to 99: 80 values tap, 9 drag, 5 press back and 6 fumble.
    const int whim = random_.Range(0, 100);
    if (whim < 80) {
        player_.TapAt(Aim("tap"));
        return true;
    }
    if (whim < 89) {
        Drag();
    } else if (whim < 94) {
        note_("back");
        player_.Back();
    } else {
        Fumble();
    }
    return false;
}

Vec2 Whims::AnyPoint() {
    const engine::Size size = player_.Engine().GetCamera().ScreenSize();
    return {random_.Range(0.0F, static_cast<float>(size.x)), random_.Range(0.0F, static_cast<float>(size.y))};
}

Object* Whims::AnyButton() {
    std::map<std::string, std::vector<Object*>> namesakes;
    // Buttons of one name on one screen share a single lot, so a long list of rows does not crowd
    // out the rest. The map sorts by name, which keeps the order of the draws free of memory
    // addresses.
    for (Object* button : VisibleButtons(player_.Engine()))
        namesakes[fmt::format("{} {}", NameOf(player_.Hub().currentScene), button->Name())].push_back(button);

    // Each name draws a lot, and the highest wins.
    const std::string* winner = nullptr;
    float highest = -1;
    for (const auto& [key, buttons] : namesakes) {
        // Looked up without inserting, so that tried_ holds only names that have won a draw.
        const auto tries = static_cast<float>(tried_.contains(key) ? tried_[key] : 0);
        // A button of appeal 25 that was tried 24 times weighs 25 / 5 = 5, still five times an
        // ordinary one that is untried.
        const float weight = Appeal(buttons.front()->Name()) / std::sqrt(1 + tries);
        // Dividing by the negative logarithm of a uniform draw lets each name win about in
        // proportion to its weight. The lower bound keeps the logarithm finite, and the added
        // 0.001 keeps the divisor above 0 when the draw is 1.
        const float lot = weight / (0.001F - std::log(random_.Range(0.001F, 1.0F)));
        if (lot > highest) std::tie(winner, highest) = std::pair(&key, lot);
    }
    if (!winner) return nullptr;

    ++tried_[*winner];
    const std::vector<Object*>& buttons = namesakes[*winner];
    return buttons[random_.Range(0, static_cast<int>(buttons.size()))];
}

Vec2 Whims::Aim(std::string_view gesture) {
    Object* button = Chance(92) ? AnyButton() : nullptr;
    if (button && CutsShort(button->Name()) && Chance(85)) button = nullptr;
    // Counts on VisibleButtons offering only buttons that have a reachable point.
    const Vec2 point = button ? *ReachablePoint(*button) : AnyPoint();
    note_(fmt::format("{} {:.0f},{:.0f} {}", gesture, point.x, point.y, button ? button->Path() : ""));
    return point;
}

/// Takes a hint, or plays the one just taken.
bool Whims::PlayOn() {
    if (!player_.Hub().IsAt(game::CurrentScene::Gameplay, game::State::Playing)) return false;
    // Hint and play take turns, with now and then a second hint. The turn passes even if the
    // button cannot be tapped, so the next call tries the other one.
    hinted_ = !hinted_ || Chance(15);
    const char* button = hinted_ ? "btn_Tip" : "Middle/btn_Play";
    if (!player_.CanTap(button)) return false;
    note_(fmt::format("tap {}", button));
    player_.TapAt(AimAt(player_.Engine(), button));
    return true;
}

void Whims::Type() {
    engine::Keyboard& keyboard = player_.Engine().GetKeyboard();
    const char* text = kTypings.at(random_.Range(0, static_cast<int>(kTypings.size())));
    note_(fmt::format("type \"{}\"", text));
    for (int presses = random_.Range(0, 30); presses > 0; --presses) keyboard.Backspace();
    Chance(10) ? keyboard.Compose(text) : keyboard.Type(text);
    // Otherwise the keyboard stays open, and a later gesture meets it half-way through an entry.
    if (Chance(70)) keyboard.Finish();
    player_.Step();
}

void Whims::Drag() {
    const Vec2 from = Aim("drag from");
    const Vec2 to = AnyPoint();
    player_.Drag(from, to, random_.Range(0.0F, 0.3F));
}

/// A finger goes down, and something else happens before it lifts.
void Whims::Fumble() {
    engine::Input& input = player_.Engine().GetInput();
    const Vec2 point = Aim("hold");
    input.FingerDown(1, point);
    // The game has to see the finger down for a frame before anything else happens.
    player_.Step();
    // A draw of 4 does nothing in between, which leaves a plain press and lift.
    switch (random_.Range(0, 5)) {
        case 0: player_.TapAt(Aim("second finger")); break;
        case 1:
            note_("back");
            input.PressBack();
            break;
        case 2:
            note_("lose the focus");
            input.CancelTouches();
            player_.Engine().SetFocus(false);
            player_.Engine().SetFocus(true);
            break;
        case 3:
            note_("keep holding");
            player_.Wait(0.6F);
            break;
        default: break;
    }
    // Without this frame, a back press above and the lift below reach the game in the same one.
    if (Chance(50)) player_.Step();
    input.FingerUp(1, point);
    player_.Step();
    input.TurnWheel(random_.Range(-8, 9));
    player_.Step();
}

}  // namespace drive
