/*
 * Edits one line of text in a field shown over the game and keeps that field's input from the
 * game. The caller owns the entry and this class only watches it through a weak pointer, so a
 * dropped entry makes the next Update remove the field. Typed text goes through Type, Compose and
 * Show, which lays the line out again. Update must run before whatever else reads the input,
 * because it consumes it.
 */
#include "engine/input/keyboard.h"

#include <algorithm>

#include <utf8.h>

#include "engine/engine.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::size_t kMaxCharacters = 1000;

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

/// The first `limit` characters that one line of valid UTF-8 can hold.
std::string OneLine(std::string_view text, std::size_t limit) {
    // Conversion throws on malformed UTF-8, so that is replaced first. The limit then counts code
    // points, not bytes.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text));
    std::erase_if(characters, IsControl);
    characters.resize(std::min(characters.size(), limit));
    return utf8::utf32to8(characters);
}

/// Shows as much of the end of `text` as fits into `room`, and returns the width it takes.
float ShowEnd(TextMesh& mesh, std::string_view text, float room) {
    // Steps back one whole character at a time, so none is cut in half. If each is 10 wide, "abcd"
    // in a room of 25 shows "cd" and returns 20; if not even the last one fits, nothing is shown.
    std::size_t start = text.size();
    for (auto next = text.end(); next != text.begin();) {
        utf8::prior(next, text.begin());
        if (mesh.MeasureWidth({next, text.end()}) > room) break;
        start = static_cast<std::size_t>(next - text.begin());
    }
    mesh.SetText(text.substr(start));
    return mesh.MeasureWidth(mesh.Text());
}

}  // namespace

Keyboard::Keyboard(Engine& engine) : engine_(engine) {}

Keyboard::~Keyboard() = default;

std::shared_ptr<const KeyboardEntry> Keyboard::Open(std::string text, int characterLimit) {
    Close(KeyboardEntry::Status::Canceled);

    field_ = engine_.GetScenes().Instantiate("keyboard");
    engine_.GetWorld().KeepAcrossLoads(*field_);
    const float scale = engine_.GetCamera().StageScale();
    field_->SetLocalScale({scale, scale, 1});

    characterLimit_ = characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : kMaxCharacters;
    auto entry = std::make_shared<KeyboardEntry>(KeyboardEntry{std::move(text)});
    entry_ = entry;
    // Typing nothing cleans and shortens the caller's text, clears any old composition and draws
    // the line.
    Type("");
    return entry;
}

bool Keyboard::IsOpen() const {
    return !entry_.expired();
}

void Keyboard::Type(std::string_view text) {
    const auto entry = entry_.lock();
    if (!entry) return;
    entry->text = OneLine(entry->text + std::string(text), characterLimit_);
    Compose("");
}

void Keyboard::Compose(std::string_view unfinished) {
    unfinished_ = OneLine(unfinished, kMaxCharacters);
    Show();
}

void Keyboard::Backspace() {
    // While a character is being composed, the key belongs to the input method.
    const auto entry = entry_.lock();
    if (!entry || entry->text.empty() || !unfinished_.empty()) return;
    auto last = entry->text.end();
    utf8::prior(last, entry->text.begin());
    entry->text.erase(last, entry->text.end());
    Show();
}

void Keyboard::Finish() {
    Close(KeyboardEntry::Status::Done);
}

void Keyboard::Update() {
    if (field_ && !IsOpen()) Close(KeyboardEntry::Status::Canceled);
    Input& input = engine_.GetInput();
    if (input.Touches().empty()) holdsTouch_ = false;
    // A touch that began over the field may outlast it, so input is still withheld until that
    // touch has gone.
    if (!field_ && !holdsTouch_) return;

    // Reading comes first, since consumed input reads as empty.
    ReadInput();
    input.Consume();
}

void Keyboard::ReadInput() {
    const Input& input = engine_.GetInput();
    if (input.BackPressed()) Close(KeyboardEntry::Status::Canceled);

    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began) holdsTouch_ = true;
        // Only a touch that began while the field was open counts as a tap, so lifting the finger
        // that opened the keyboard does not cancel it. The back key may just have closed the
        // field, hence the last check.
        if (touch.phase != TouchPhase::Ended || !std::exchange(holdsTouch_, false) || !field_) continue;

        const Object* hit = Raycast(engine_, touch.position);
        if (hit == &field_->Require("Panel/Done")) {
            Finish();
        } else if (hit != &field_->Require("Panel")) {
            // A tap on the panel itself does nothing; one on anything else, or on nothing,
            // cancels.
            Close(KeyboardEntry::Status::Canceled);
        }
    }
}

void Keyboard::Close(KeyboardEntry::Status status) {
    // The watch ends here, but the caller's own pointer still shows the final status and text.
    if (const auto entry = std::exchange(entry_, {}).lock()) entry->status = status;
    if (field_) engine_.GetWorld().DestroyImmediate(*field_);
}

void Keyboard::Show() {
    const auto entry = entry_.lock();
    if (!entry || !field_) return;

    Object& line = field_->Require("Panel/Line");
    auto& text = line.Require<TextMesh>("Text");
    auto& unfinished = line.Require<TextMesh>("Unfinished");
    const float room = text.Style().maxWidth;
    // Unfinished text gets the room first: with a room of 300 and 80 taken by it, the finished
    // text has 220 left and the caret stands 80 after its end.
    const float unfinishedWidth = ShowEnd(unfinished, unfinished_, room);
    const float textWidth = ShowEnd(text, entry->text, room - unfinishedWidth);
    unfinished.GetObject().SetLocalPosition({textWidth, 0, 0});
    line.Require("Caret").SetLocalPosition({textWidth + unfinishedWidth, 0, 0});
}

}  // namespace engine
