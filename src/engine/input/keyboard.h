#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"

namespace engine {

class Engine;
class Object;

/// One use of the on-screen keyboard, polled by whoever opened it.
struct KeyboardEntry {
    enum class Status { Open, Done, Canceled };

    std::string text;
    Status status = Status::Open;
};

/// The desktop's on-screen keyboard: a text field over the game that takes an input method.
/// Enter or its tick finishes; the back key or a tap elsewhere cancels. While it is open the
/// game sees no touch and no back key.
class Keyboard {
public:
    explicit Keyboard(Engine& engine);
    ~Keyboard();

    /// Cancels any entry still open. The field closes when its caller lets go of the entry.
    /// A limit of 0 allows any length within reason.
    std::shared_ptr<const KeyboardEntry> Open(std::string text, int characterLimit);
    bool IsOpen() const;

    // Fed by the display or a script.
    void Type(std::string_view text);
    void Compose(std::string_view unfinished);
    void Backspace();
    void Finish();

    /// The engine's per-frame step, before any component's.
    void Update();

private:
    void Close(KeyboardEntry::Status status);
    void ReadInput();
    void Show();

    Engine& engine_;
    std::weak_ptr<KeyboardEntry> entry_;
    std::size_t characterLimit_ = 0;
    std::string unfinished_;
    Handle<Object> field_;
    /// The touch that began while the field was open; none of it is the game's.
    bool holdsTouch_ = false;
};

}  // namespace engine
